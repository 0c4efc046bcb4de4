/*
 * Builds the assertions that the grammars place where a construct can no longer be anything else.
 * The overloads of Assertion all end in make, which packs message, closing calls, recovery method
 * and report form into a new descriptor. When the subject of an assertion fails to match, that
 * descriptor travels in the thrown error to the guard's handler, which acts on it.
 */
#include "Norvane/IDL2/Parsing.hpp"

namespace Norvane
{
  namespace IDL2
  {
    namespace Parsing
    {
      // Virtual, so that deleting through a pointer to Thunk destroys the derived object.
      Thunk::
      ~Thunk ()
      {
      }

      // Both thunks stay null, which the error handler takes as no closing call.
      RecoveryDescriptor::
      RecoveryDescriptor (std::string const& description,
                          RecoveryMethod::Value recovery,
                          DiagnosticType::Value diagnostic)
          : description_ (description),
            recovery_ (recovery),
            diagnostic_ (diagnostic)
      {
      }

      RecoveryDescriptor::
      RecoveryDescriptor (std::string const& description,
                          std::unique_ptr<Thunk> action_one,
                          std::unique_ptr<Thunk> action_two,
                          RecoveryMethod::Value recovery,
                          DiagnosticType::Value diagnostic)
          : action_one_ (std::move (action_one)),
            action_two_ (std::move (action_two)),
            description_ (description),
            recovery_ (recovery),
            diagnostic_ (diagnostic)
      {
      }

      // The members go in reverse order: the message, then the second
      // thunk, then the first.
      RecoveryDescriptor::
      ~RecoveryDescriptor () noexcept
      {
      }

      // With NONE as the report form, the empty message is never printed.
      Assertion::AssertionType Assertion::
      operator() (RecoveryMethod::Value recovery) const
      {
        return make ("", std::unique_ptr<Thunk> (), std::unique_ptr<Thunk> (),
                     recovery, DiagnosticType::NONE);
      }

      Assertion::AssertionType Assertion::
      operator() (std::string const& description,
                  RecoveryMethod::Value recovery,
                  DiagnosticType::Value diagnostic) const
      {
        return make (description,
                     std::unique_ptr<Thunk> (),
                     std::unique_ptr<Thunk> (),
                     recovery,
                     diagnostic);
      }

      // Takes over both thunks, which end up owned by the descriptor.
      Assertion::AssertionType Assertion::
      make (std::string const& description,
            std::unique_ptr<Thunk> action_one,
            std::unique_ptr<Thunk> action_two,
            RecoveryMethod::Value recovery,
            DiagnosticType::Value diagnostic)
      {
        // A second thunk never comes without a first.
        if (!action_one) action_two.reset ();

        // The pointer takes over the reference that the new object starts with, so no add_ref is
        // needed.
        RecoveryDescriptorPtr descriptor (
          new RecoveryDescriptor (description,
                                  std::move (action_one),
                                  std::move (action_two),
                                  recovery,
                                  diagnostic));

        return AssertionType (descriptor);
      }
    }
  }
}
