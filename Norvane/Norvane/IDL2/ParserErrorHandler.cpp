// Syntax-error reporting and recovery.

#include "Norvane/IDL2/Parser.hpp"

#include <boost/filesystem/path.hpp>

#include "Utility/ExH/Compound.hpp"
#include "Utility/ExH/Logic/DescriptiveException.hpp"

namespace Norvane
{
  namespace IDL2
  {
    namespace
    {
      namespace Spirit = boost::spirit::classic;

      using Parsing::DiagnosticType;
      using Parsing::ErrorStatus;
      using Parsing::RecoveryDescriptor;
      using Parsing::RecoveryMethod;

      // A module body saw a syntax error that its declaration's own guard
      // should have turned into a silent bail-out.
      class InconsistentState_ {};
      typedef Utility::ExH::Compound<InconsistentState_,
                                     Utility::ExH::Logic::DescriptiveException>
      InconsistentState;
    }

    // ErrorHandler

    Parser::ErrorHandler::
    ErrorHandler (Diagnostic::Stream& dout, CompilerElements::Context& context)
        : dout_ (dout), context_ (context)
    {
    }

    void Parser::ErrorHandler::
    report (TokenPtr const& token,
            Parsing::DiagnosticType::Value form,
            std::string const& message) const
    {
      boost::filesystem::path const& file (
        context_.get<boost::filesystem::path> ("file-path"));

      // The line is that of the named token. For a missing ';' with form AFTER, that is the line
      // where the unfinished construct stops, not the line of the next declaration.
      Diagnostic::Error record (file.native (), token->line ());

      record << (form == DiagnosticType::BEFORE ? "before '" : "after '")
             << token->lexeme () << "': " << message;

      dout_ << record;
    }

    // True only while the stream has counted no error, warning or info and no probe tells of
    // earlier output. A context without a probe leaves the decision to the three counts.
    bool Parser::ErrorHandler::
    nothing_reported () const
    {
      if (dout_.error_count () != 0
          || dout_.warning_count () != 0
          || dout_.info_count () != 0) return false;

      if (context_.count (Parsing::output_probe_key) != 0)
      {
        Parsing::OutputProbe const& probe (
          context_.get<Parsing::OutputProbe> (Parsing::output_probe_key));

        // An empty std::function throws when called, so the probe is tested before it is asked.
        if (probe && probe ()) return false;
      }

      return true;
    }

    // Called by a guard, which has set scan.first back to where its subject began. The steps are
    // report, closing calls, then recovery: an accept status makes the guard count as matched,
    // while a throw hands the error to the next guard outwards.
    Parsing::ErrorStatus Parser::ErrorHandler::
    operator() (Scanner const& scan, Parsing::Error const& e) const
    {
      Iterator const where (e.where);
      // Not a copy: the changes made further down travel with the rethrown error and decide how
      // the outer handlers treat it.
      RecoveryDescriptor& d (*e.descriptor.in ());

      // The token that a report names, if any.
      DiagnosticType::Value const form (d.diagnostic_);
      TokenPtr token;

      if (form == DiagnosticType::BEFORE) token = *where;
      else if (form == DiagnosticType::AFTER) token = *(where - 1);

      // The token stays null for DiagnosticType::NONE, which is how an error that was already
      // reported passes without a second message.
      if (token.in () != 0) report (token, form, d.description_);

      // The closing calls of what the interrupted construct began.
      if (d.action_one_) d.action_one_->execute ();
      // The order counts: interface_body gives close_scope first and end second, so the scope is
      // closed before the interface is ended. Assertions with a single closing call leave this one
      // null.
      if (d.action_two_) d.action_two_->execute ();

      // Both a failed skip and a plain BAIL_OUT leave the switch without returning; this flag
      // tells them apart, since only the failed skip gets a further report.
      bool ran_out (false);

      switch (d.recovery_)
      {
      case RecoveryMethod::NONE:
        {
          // Measured from the start of the guard, so the match also covers the tokens read before
          // the error.
          std::ptrdiff_t length (where - scan.first);
          // The scanner holds its position by reference, so this moves the caller's parse even
          // though scan is const. Parsing resumes at the offending token itself: after a missing
          // ';' the next declaration is still read whole.
          scan.first = where;
          return ErrorStatus (ErrorStatus::accept, length);
        }
      case RecoveryMethod::STANDARD:
        {
          // Past the next ";" at depth 0, or past the "}" that closes depth
          // 0 and a ";" right after it; judged by lexeme alone.
          std::size_t depth (0);

          for (Iterator i (where); i != scan.last; ++i)
          {
            std::string lexeme ((*i)->lexeme ());

            if (lexeme == "{")
            {
              ++depth;
            }
            else if (lexeme == "}")
            {
              // Tested before the decrement, because depth is unsigned and would wrap below 0.
              // With "x { a; } ; y" the inner ';' is passed over at depth 1, the '}' brings depth
              // back to 0, and parsing resumes at y.
              if (depth == 0)
              {
                ++i;
                // The '}' may be the last token, so the end is checked before the lexeme is read.
                if (i != scan.last && (*i)->lexeme () == ";") ++i;

                std::ptrdiff_t length (i - scan.first);
                scan.first = i;
                return ErrorStatus (ErrorStatus::accept, length);
              }

              --depth;
            }
            else if (lexeme == ";" && depth == 0)
            {
              ++i;

              std::ptrdiff_t length (i - scan.first);
              scan.first = i;
              return ErrorStatus (ErrorStatus::accept, length);
            }
          }

          // No stopping place was left, as in "x { a;", where the input ends at depth 1.
          ran_out = true;
          break;
        }
      case RecoveryMethod::BAIL_OUT:
        break;
      }

      // Bail out.
      if (ran_out && token.in () != 0)
      {
        report (token,
                form,
                "unable to recover from previous error: bailing out");
      }

      // Every guard that sees this error from now on passes it on silently.
      d.recovery_ = RecoveryMethod::BAIL_OUT;
      d.diagnostic_ = DiagnosticType::NONE;
      // The closing calls have run above; dropping them keeps an outer guard with this same
      // handler from running them a second time.
      d.action_one_.reset ();
      d.action_two_.reset ();

      Spirit::throw_ (where, e.descriptor);

      // Not reached, since throw_ always throws; it only gives the function a return value.
      return ErrorStatus (ErrorStatus::fail);
    }

    // RootErrorHandler

    Parsing::ErrorStatus Parser::RootErrorHandler::
    operator() (Scanner const&, Parsing::Error const&) const
    {
      // Ends the unwinding: with fail the guard returns no match instead of throwing on, so the
      // caller sees a parse that failed.
      return ErrorStatus (ErrorStatus::fail);
    }

    // handler

    Parser::handler::
    handler (handler const& other)
        : action_one_ (other.action_one_->clone ()),
          action_two_ (other.action_two_->clone ())
    {
    }

    Parser::handler::
    ~handler ()
    {
    }

    // Closes one enclosing construct during a bail-out and throws the same error on, so that
    // nested constructs are closed from the innermost outwards.
    Parsing::ErrorStatus Parser::handler::
    operator() (Scanner const&, Parsing::Error const& e) const
    {
      RecoveryDescriptor const& d (*e.descriptor.in ());

      // Both fields must be as the bail-out path of ErrorHandler leaves them; any other value
      // means that the error got past the inner guard untreated.
      if (d.diagnostic_ != DiagnosticType::NONE
          || d.recovery_ != RecoveryMethod::BAIL_OUT)
      {
        throw InconsistentState (
          "Norvane::IDL2::Parser::handler: syntax error left a declaration "
          "unrecovered");
      }

      // Neither thunk is tested for null, here or when a handler is copied, so a handler needs
      // both.
      action_one_->execute ();
      action_two_->execute ();

      Spirit::throw_ (e.where, e.descriptor);

      return ErrorStatus (ErrorStatus::fail);
    }
  }
}
