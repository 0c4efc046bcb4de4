#ifndef NORVANE_IDL2_SEMANTIC_ACTION_IMPL_ELEMENTS_HPP
#define NORVANE_IDL2_SEMANTIC_ACTION_IMPL_ELEMENTS_HPP

// The base of every action implementation.
//
// Context: the state all action objects of one factory share: the trace
// flag, the graph, the region of the file being parsed and the scope the
// next declaration goes into. Built as Context (trace, unit) with region
// and scope null; prepare_translation_unit (Fundamental.hpp) points them at
// the principal region and its root.
//
// Base: holds the context (ctx) and offers its derived actions
//   resolve<T> (from, name, flags)   the one declaration of kind T that name
//       denotes from the scope named from; throws NotFound, NotUnique,
//       WrongType, NotDefined, NotComplete (checked in that order).
//   check_inheritance (begin, end, base), check_support (begin, end, base)
//       refuse a base already in the node's Inherits or Supports list
//       (AlreadyInherited, AlreadySupported).
//   check_acyclic (node, base)   refuses, as WrongType, a base that is the
//       node itself or already reaches it through its bases; every inherits
//       operation calls it after check_inheritance, so that the graph never
//       holds a cycle of bases.
//   check_member_type (type)   refuses, as NotComplete, a member type that
//       is a struct or union whose body is still open (the current scope
//       or one enclosing it); a sequence of it is another node and passes.
//   trace (text), trace (text, token)   one trace line when tracing is on.
//
// Every exception of the family derives publicly from Base::Resolve except
// Base::NotUnique, whose base is private: a handler for Resolve lets it pass
// and it ends the run through the driver. An action that resolves a name
// nests two handlers: the inner one catches Resolve, prints the general
// "error: invalid ..." line and rethrows; the outer ones print the lines of
// the particular exception on std::cerr, each ended with std::endl, and the
// action returns normally without what depended on the name.
//
// ScopeBase<T>: base of the ten scope actions; node is the node of the
// construct being declared, scope_stack the enclosing scopes. The action's
// open_scope and close_scope forward to enter_scope and leave_scope; its
// end calls trace ("end").

#include <iostream>
#include <stack>
#include <vector>

#include "Utility/ReferenceCounting/StrictPtr.hpp"

#include "Norvane/IDL2/Token.hpp"
#include "Norvane/CompilerElements/Cast.hpp"
#include "Norvane/IDL2/SemanticGraph/Elements.hpp"
#include "Norvane/IDL2/SemanticGraph/Name.hpp"
#include "Norvane/IDL2/SemanticGraph/Translation.hpp"
#include "Norvane/IDL2/SemanticAction/Impl/Lookup.hpp"

namespace Norvane
{
  namespace IDL2
  {
    namespace SemanticAction
    {
      namespace Impl
      {
        struct Context
        {
          Context (bool trace_, SemanticGraph::TranslationUnit& unit)
              : trace (trace_),
                translation_unit (unit),
                region (0),
                scope (0)
          {
          }

          bool trace;
          SemanticGraph::TranslationUnit& translation_unit;
          SemanticGraph::TranslationRegion* region;
          SemanticGraph::Scope* scope;
        };


        class Base
        {
        public:
          virtual
          ~Base ()
          {
          }

        protected:
          explicit
          Base (Context& c)
              : ctx (c)
          {
          }

        public:
          struct Flags
          {
            enum Value
            {
              none = 0,
              complete = 1,
              defined = 2
            };
          };

          class Resolve {};

          class NotFound : public Resolve {};

          // Private on purpose: no handler for Resolve receives it.
          class NotUnique : private Resolve {};

          template <typename Tag>
          class ExceptionTemplate : public Resolve
          {
          public:
            explicit
            ExceptionTemplate (SemanticGraph::ScopedName const& name)
                : name_ (name)
            {
            }

            SemanticGraph::ScopedName const&
            name () const
            {
              return name_;
            }

          private:
            SemanticGraph::ScopedName name_;
          };

          struct WrongType_ {};
          struct NotDefined_ {};
          struct NotComplete_ {};
          struct AlreadyInherited_ {};
          struct AlreadySupported_ {};

          typedef ExceptionTemplate<WrongType_> WrongType;
          typedef ExceptionTemplate<NotDefined_> NotDefined;
          typedef ExceptionTemplate<NotComplete_> NotComplete;
          typedef ExceptionTemplate<AlreadyInherited_> AlreadyInherited;
          typedef ExceptionTemplate<AlreadySupported_> AlreadySupported;

        protected:
          template <typename T>
          T&
          resolve (SemanticGraph::ScopedName const& from,
                   SemanticGraph::Name const& name,
                   Flags::Value flags = Flags::none)
          {
            SemanticGraph::NameableSet found;

            try
            {
              found = Impl::resolve (ctx.translation_unit, from, name);
            }
            catch (Impl::NotFound const&)
            {
              throw NotFound ();
            }

            if (found.size () > 1) throw NotUnique ();

            SemanticGraph::Nameable& n (**found.begin ());

            T* t (CompilerElements::cached_cast<T> (&n));

            if (t == 0) throw WrongType (n.scoped_name ());

            if ((flags & Flags::defined) && !n.defined ())
              throw NotDefined (n.scoped_name ());

            if ((flags & Flags::complete) && !t->complete ())
              throw NotComplete (n.scoped_name ());

            return *t;
          }

          // I iterates over Inherits edge pointers.
          template <typename I>
          void
          check_inheritance (I begin, I end, SemanticGraph::Nameable& base)
          {
            for (; begin != end; ++begin)
            {
              SemanticGraph::Nameable& b ((*begin)->inheritee ());
              if (&b == &base) throw AlreadyInherited (base.scoped_name ());
            }
          }

          // I iterates over Supports edge pointers.
          template <typename I>
          void
          check_support (I begin, I end, SemanticGraph::Nameable& base)
          {
            for (; begin != end; ++begin)
            {
              SemanticGraph::Nameable& b ((*begin)->supportee ());
              if (&b == &base) throw AlreadySupported (base.scoped_name ());
            }
          }

          void
          check_acyclic (SemanticGraph::Scope& node,
                         SemanticGraph::Scope& base);

          void
          check_member_type (SemanticGraph::Type& type);

          void
          trace (char const* text) const;

          // An empty token pointer writes nothing after the text.
          template <typename T>
          void
          trace (char const* text,
                 Utility::ReferenceCounting::StrictPtr<T> const& token) const
          {
            if (!ctx.trace) return;

            std::cerr << text;

            IDL2::Token const* t (token.in ());
            if (t != 0) t->print (std::cerr);

            std::cerr << std::endl;
          }

        protected:
          Context& ctx;
        };


        template <typename T>
        class ScopeBase : public Base
        {
        protected:
          explicit
          ScopeBase (Context& c)
              : Base (c), node (0)
          {
          }

          // open_scope: the construct's node becomes the current scope.
          void
          enter_scope ()
          {
            trace ("scope open");

            scope_stack.push (ctx.scope);

            // Without a node (never so from the parsers) the scope stays,
            // and the matching leave_scope still restores it.
            if (node != 0) ctx.scope = node;
          }

          // close_scope: back to the enclosing scope.
          void
          leave_scope ()
          {
            if (!scope_stack.empty ())
            {
              ctx.scope = scope_stack.top ();
              scope_stack.pop ();
            }

            trace ("scope close");
          }

        protected:
          T* node;
          std::stack<SemanticGraph::Scope*,
                     std::vector<SemanticGraph::Scope*> > scope_stack;
        };
      }
    }
  }
}

#endif
