#ifndef NORVANE_IDL2_PARSING_HPP
#define NORVANE_IDL2_PARSING_HPP

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <typeinfo>
#include <utility>
#include <vector>

#include <boost/spirit/include/classic_core.hpp>
#include <boost/spirit/include/classic_exceptions.hpp>

#include "Utility/ReferenceCounting/ReferenceCounting.hpp"
#include "Norvane/CompilerElements/Cast.hpp"
#include "Norvane/IDL2/Token.hpp"

namespace Norvane
{
  namespace IDL2
  {
    // The glue between the grammar framework and the front end: token
    // matchers, action functors and the recovery vocabulary of assertions.
    namespace Parsing
    {
      namespace Spirit = boost::spirit::classic;

      // Every grammar of every level runs over this one iterator type, so
      // that rules of different levels combine.
      typedef TokenList::iterator Iterator;

      typedef Spirit::scanner<Iterator, Spirit::scanner_policies<> > Scanner;
      typedef Spirit::rule<Scanner> Rule;

      // The compile context may hold, under this key, an OutputProbe that
      // tells whether the run has written anything on standard error so
      // far. The parser asks it before it reports a top-level declaration
      // that fits no rule, so that it does not echo an earlier report.
      char const* const output_probe_key = "standard-error-written";
      typedef std::function<bool ()> OutputProbe;

      // Token matchers.

      namespace Detail
      {
        // Whether the token is of class Type or of a class derived from it:
        // what strict_cast to Type tells, without touching the count.
        template <typename Type>
        bool
        is_a (Token const& t)
        {
          return CompilerElements::cached_cast<Type const> (&t) != 0;
        }

        // What strict_cast to Type gives for the token at i.
        template <typename Type>
        Utility::ReferenceCounting::StrictPtr<Type>
        token_cast (Iterator i)
        {
          Type* t (CompilerElements::cached_cast<Type> (i->in ()));

          if (t == 0) return Utility::ReferenceCounting::StrictPtr<Type> ();

          t->add_ref ();
          return Utility::ReferenceCounting::StrictPtr<Type> (t);
        }
      }

      // One token of class Type whose lexeme is the given text.
      template <typename Type>
      class IdentityParser : public Spirit::parser<IdentityParser<Type> >
      {
      public:
        typedef IdentityParser<Type> self_t;

        IdentityParser (std::string lexeme)
            : lexeme_ (lexeme)
        {
        }

        template <typename ScannerT>
        typename Spirit::parser_result<self_t, ScannerT>::type
        parse (ScannerT const& scan) const
        {
          if (!scan.at_end ())
          {
            // Read in place: the scanner's own access hands out a copy of
            // the pointer, counted up and down again.
            Token const* t (scan.first->in ());

            if (t != 0 && Detail::is_a<Type> (*t) && t->lexeme () == lexeme_)
            {
              Iterator save (scan.first);
              ++scan;
              return scan.create_match (1, Spirit::nil_t (), save, scan.first);
            }
          }

          return scan.no_match ();
        }

      private:
        std::string lexeme_;
      };

      // One token of class Type (or of a class derived from it).
      template <typename Type>
      class TypeParser : public Spirit::parser<TypeParser<Type> >
      {
      public:
        typedef TypeParser<Type> self_t;

        template <typename ScannerT>
        typename Spirit::parser_result<self_t, ScannerT>::type
        parse (ScannerT const& scan) const
        {
          if (!scan.at_end ())
          {
            Token const* t (scan.first->in ());

            if (t != 0 && Detail::is_a<Type> (*t))
            {
              Iterator save (scan.first);
              ++scan;
              return scan.create_match (1, Spirit::nil_t (), save, scan.first);
            }
          }

          return scan.no_match ();
        }
      };

      // Action functors. The framework calls them with the range of tokens
      // that their subject matched.

      template <typename Obj>
      class NoArgAction
      {
      public:
        typedef void (Obj::*SemanticAction) ();

        NoArgAction (Obj& obj, SemanticAction action)
            : obj_ (obj), action_ (action)
        {
        }

        void
        operator() (Iterator, Iterator) const
        {
          (obj_.*action_) ();
        }

      private:
        Obj& obj_;
        SemanticAction action_;
      };

      // Gets the first token of the match as TypePtr's token class.
      template <typename TypePtr, typename Obj>
      class OneArgAction
      {
      public:
        typedef void (Obj::*SemanticAction) (TypePtr const&);

        OneArgAction (Obj& obj, SemanticAction action)
            : obj_ (obj), action_ (action)
        {
        }

        void
        operator() (Iterator begin, Iterator) const
        {
          typedef typename TypePtr::Type Type;

          (obj_.*action_) (Detail::token_cast<Type> (begin));
        }

      private:
        Obj& obj_;
        SemanticAction action_;
      };

      // Gets the first and the second token of the match.
      template <typename TypePtr1, typename TypePtr2, typename Obj>
      class TwoArgAction
      {
      public:
        typedef void (Obj::*SemanticAction) (TypePtr1 const&, TypePtr2 const&);

        TwoArgAction (Obj& obj, SemanticAction action)
            : obj_ (obj), action_ (action)
        {
        }

        void
        operator() (Iterator begin, Iterator) const
        {
          typedef typename TypePtr1::Type Type1;
          typedef typename TypePtr2::Type Type2;

          Iterator second (begin);
          ++second;

          (obj_.*action_) (Detail::token_cast<Type1> (begin),
                           Detail::token_cast<Type2> (second));
        }

      private:
        Obj& obj_;
        SemanticAction action_;
      };

      // A member of the parser itself, which reads the matched tokens.
      template <typename Parser>
      class ActionExecutor
      {
      public:
        typedef void (Parser::*SemanticAction) (Iterator, Iterator) const;

        ActionExecutor (Parser const& parser, SemanticAction action)
            : parser_ (parser), action_ (action)
        {
        }

        void
        operator() (Iterator begin, Iterator end) const
        {
          (parser_.*action_) (begin, end);
        }

      private:
        Parser const& parser_;
        SemanticAction action_;
      };

      // Recovery vocabulary.

      struct RecoveryMethod
      {
        enum Value
        {
          NONE,      // resume at the error point
          STANDARD,  // skip past the next statement or block
          BAIL_OUT   // give up; the error travels on
        };
      };

      struct DiagnosticType
      {
        enum Value
        {
          BEFORE,  // name the token at the error point
          AFTER,   // name the token before it
          NONE     // say nothing
        };
      };

      // A member function without arguments, so that a member of a base
      // (such as Scope::close_scope) binds to an object of a derived
      // interface without upsetting template argument deduction.
      template <typename Obj>
      struct Member
      {
        typedef void (Obj::*Type) ();
      };

      // A deferred call.
      class Thunk
      {
      public:
        virtual
        ~Thunk ();

        virtual void
        execute () = 0;

        virtual Thunk*
        clone () const = 0;
      };

      template <typename Obj>
      class ThunkImpl : public Thunk
      {
      public:
        typedef typename Member<Obj>::Type Action;

        ThunkImpl (Obj& obj, Action action)
            : obj_ (obj), action_ (action)
        {
        }

        virtual void
        execute ()
        {
          (obj_.*action_) ();
        }

        virtual Thunk*
        clone () const
        {
          return new ThunkImpl<Obj> (obj_, action_);
        }

      private:
        Obj& obj_;
        Action action_;
      };

      // The caller owns the result.
      template <typename Obj>
      Thunk*
      call_thunk (Obj& obj, typename Member<Obj>::Type action)
      {
        return new ThunkImpl<Obj> (obj, action);
      }

      // What an assertion carries: the message, how to report it, the
      // closing calls that balance the construct it interrupts, and how to
      // resume. Shared by the grammar and the errors in flight.
      class RecoveryDescriptor
          : public virtual Utility::ReferenceCounting::DefaultImpl<>
      {
      public:
        RecoveryDescriptor (std::string const& description,
                            RecoveryMethod::Value recovery,
                            DiagnosticType::Value diagnostic);

        // Adopts the thunks; a null one is absent.
        RecoveryDescriptor (std::string const& description,
                            std::unique_ptr<Thunk> action_one,
                            std::unique_ptr<Thunk> action_two,
                            RecoveryMethod::Value recovery,
                            DiagnosticType::Value diagnostic);

        virtual
        ~RecoveryDescriptor () noexcept;

      public:
        std::unique_ptr<Thunk> action_one_;
        std::unique_ptr<Thunk> action_two_;
        std::string description_;
        RecoveryMethod::Value recovery_;
        DiagnosticType::Value diagnostic_;

      private:
        RecoveryDescriptor (RecoveryDescriptor const&);
        RecoveryDescriptor& operator= (RecoveryDescriptor const&);
      };

      typedef Utility::ReferenceCounting::StrictPtr<RecoveryDescriptor>
      RecoveryDescriptorPtr;

      typedef Spirit::parser_error<RecoveryDescriptorPtr, Iterator> Error;
      typedef Spirit::error_status<> ErrorStatus;
      typedef Spirit::guard<RecoveryDescriptorPtr> Guard;

      // Bounds the nesting of the recursive rules (modules in modules,
      // parenthesised expressions), whose depth the input controls and
      // whose recursion would otherwise end in a stack overflow. Past the
      // limit it reports and bails out like a failed skip; every module
      // still open is then closed and ended by its body's guard.
      template <typename Subject, typename Reporter>
      class NestingLimit
          : public Spirit::unary<
              Subject,
              Spirit::parser<NestingLimit<Subject, Reporter> > >
      {
      public:
        typedef NestingLimit<Subject, Reporter> self_t;
        typedef Spirit::unary<Subject, Spirit::parser<self_t> > base_t;

        static std::size_t const limit = 256;

        NestingLimit (Subject const& subject,
                      std::size_t& depth,
                      Reporter const& reporter)
            : base_t (subject), depth_ (depth), reporter_ (reporter)
        {
        }

        template <typename ScannerT>
        typename Spirit::parser_result<self_t, ScannerT>::type
        parse (ScannerT const& scan) const
        {
          if (depth_ >= limit) bail_out (scan.first);

          Level level (depth_);
          return this->subject ().parse (scan);
        }

      private:
        // Keeps the count right whatever leaves the subject.
        class Level
        {
        public:
          explicit
          Level (std::size_t& depth)
              : depth_ (depth)
          {
            ++depth_;
          }

          ~Level ()
          {
            --depth_;
          }

        private:
          std::size_t& depth_;
        };

        void
        bail_out (Iterator where) const
        {
          reporter_.report (*where, DiagnosticType::BEFORE, "nesting too deep");
          reporter_.report (*where, DiagnosticType::BEFORE,
                            "unable to recover from previous error: "
                            "bailing out");

          // Already reported: every guard passes it on silently.
          RecoveryDescriptorPtr descriptor (
            new RecoveryDescriptor ("",
                                    RecoveryMethod::BAIL_OUT,
                                    DiagnosticType::NONE));

          Spirit::throw_ (where, descriptor);
        }

      private:
        std::size_t& depth_;
        Reporter reporter_;
      };

      // Makes the assertions of the grammars, each with a new descriptor.
      class Assertion
      {
      public:
        typedef Spirit::assertion<RecoveryDescriptorPtr> AssertionType;

        AssertionType
        operator() (RecoveryMethod::Value recovery) const;

        AssertionType
        operator() (std::string const& description,
                    RecoveryMethod::Value recovery,
                    DiagnosticType::Value diagnostic) const;

        template <typename Obj>
        AssertionType
        operator() (std::string const& description,
                    Obj& obj,
                    typename Member<Obj>::Type action,
                    RecoveryMethod::Value recovery,
                    DiagnosticType::Value diagnostic) const
        {
          std::unique_ptr<Thunk> one (call_thunk (obj, action));

          return make (description, std::move (one), std::unique_ptr<Thunk> (),
                       recovery, diagnostic);
        }

        template <typename Obj>
        AssertionType
        operator() (std::string const& description,
                    Obj& obj,
                    typename Member<Obj>::Type action_one,
                    typename Member<Obj>::Type action_two,
                    RecoveryMethod::Value recovery,
                    DiagnosticType::Value diagnostic) const
        {
          std::unique_ptr<Thunk> one (call_thunk (obj, action_one));
          std::unique_ptr<Thunk> two (call_thunk (obj, action_two));

          return make (description, std::move (one), std::move (two),
                       recovery, diagnostic);
        }

      private:
        static AssertionType
        make (std::string const& description,
              std::unique_ptr<Thunk> action_one,
              std::unique_ptr<Thunk> action_two,
              RecoveryMethod::Value recovery,
              DiagnosticType::Value diagnostic);
      };
    }
  }
}

#endif
