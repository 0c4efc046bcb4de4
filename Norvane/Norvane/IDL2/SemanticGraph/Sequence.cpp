/*
 * Registers run-time type information for the sequence types and decides whether a sequence is
 * complete. The decision follows the Specialized edges from one element type to the next until it
 * meets a type that is not a sequence, and that type gives the answer.
 */
#include "Norvane/IDL2/SemanticGraph/Sequence.hpp"

#include <set>

namespace Norvane
{
  namespace IDL2
  {
    namespace SemanticGraph
    {
      using Utility::Introspection::Access;
      using Utility::Introspection::TypeInfo;

      namespace
      {
        TypeInfo
        sequence_init_ ()
        {
          TypeInfo ti (typeid (Sequence));
          ti.add_base (Access::PUBLIC, true,
                       TypeTemplateSpecialization::static_type_info ());
          return ti;
        }

        TypeInfo sequence_ (sequence_init_ ());

        TypeInfo
        unbounded_sequence_init_ ()
        {
          TypeInfo ti (typeid (UnboundedSequence));
          ti.add_base (Access::PUBLIC, true, sequence_);
          return ti;
        }

        // Must stay below sequence_, which its init function reads: objects in one source file are
        // initialised from top to bottom.
        TypeInfo unbounded_sequence_ (unbounded_sequence_init_ ());
      }


      // Sequence
      //
      TypeInfo const& Sequence::
      static_type_info ()
      {
        return sequence_;
      }

      Sequence::
      Sequence ()
      {
        type_info (static_type_info ());
      }

      Sequence::
      ~Sequence ()
      {
      }

      bool Sequence::
      complete () const
      {
        // Sequences of sequences nest as deep as the input does: walk down
        // to the innermost element type in a loop. A sequence that reaches
        // itself can never be complete.
        //
        Type const* t (&specialized ().argument ());
        std::set<Sequence const*> seen;

        while (Sequence const* s = dynamic_cast<Sequence const*> (t))
        {
          // The set catches cycles that do not pass through this object. With this -> A -> B -> A,
          // A and B are inserted, the second insert of A fails and the result is false; comparing
          // with this alone would loop forever.
          if (s == this || !seen.insert (s).second) return false;
          t = &s->specialized ().argument ();
        }

        return t->complete ();
      }


      // UnboundedSequence
      //
      TypeInfo const& UnboundedSequence::
      static_type_info ()
      {
        return unbounded_sequence_;
      }

      UnboundedSequence::
      UnboundedSequence ()
      {
        type_info (static_type_info ());
      }

      UnboundedSequence::
      ~UnboundedSequence ()
      {
      }
    }
  }
}
