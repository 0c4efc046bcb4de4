/*
 * Checks that a scope action moves ctx.scope into a module and back again, and that it writes the
 * right trace lines. ModuleAction joins the module interface to ScopeBase, and the tests call it
 * in parser order: begin, open_scope, the body, close_scope, end. The action and the fixture share
 * one context, so a struct declared through ctx.scope shows by its full name which module is
 * current.
 */
#include <iostream>
#include <string>

#include <gtest/gtest.h>

#include "CaptureStream.hpp"
#include "HandBuiltGraph.hpp"

#include "Norvane/IDL2/Token.hpp"
#include "Norvane/IDL2/SemanticGraph/Module.hpp"
#include "Norvane/IDL2/SemanticGraph/Struct.hpp"
#include "Norvane/IDL2/SemanticAction/Module.hpp"

namespace SG = Norvane::IDL2::SemanticGraph;
namespace SA = Norvane::IDL2::SemanticAction;
namespace Impl = Norvane::IDL2::SemanticAction::Impl;

using Norvane::IDL2::SimpleIdentifier;
using Norvane::IDL2::SimpleIdentifierPtr;

namespace
{
  // A module action built on the scope spine the way every scope action
  // is: interface first, ScopeBase second.
  class ModuleAction : public SA::Module, public Impl::ScopeBase<SG::Module>
  {
  public:
    explicit
    ModuleAction (Impl::Context& c)
        : Impl::ScopeBase<SG::Module> (c)
    {
    }

    virtual void
    open_scope ()
    {
      enter_scope ();
    }

    virtual void
    close_scope ()
    {
      leave_scope ();
    }

    // Must run before open_scope, since it creates the node that becomes the new scope. The
    // Defines edge starts at the scope current at this moment, which places a nested module inside
    // its parent.
    virtual void
    begin (SimpleIdentifierPtr const& id)
    {
      trace ("module ", id);

      node = &ctx.translation_unit.new_node<SG::Module> ();
      ctx.translation_unit.new_edge<SG::Defines> (*ctx.scope, *node,
                                                  id->lexeme ());
    }

    // Only traces. The outer scope has already been restored by close_scope.
    virtual void
    end ()
    {
      trace ("end");
    }

    // Number of scopes waiting to be restored, 0 when nothing is open.
    std::size_t
    depth () const
    {
      return scope_stack.size ();
    }

    using Impl::ScopeBase<SG::Module>::trace;

    SG::Module*
    current () const
    {
      return node;
    }
  };

  SimpleIdentifierPtr
  id (char const* text)
  {
    return SimpleIdentifierPtr (new SimpleIdentifier (text, 1));
  }

  class Scopes : public HandBuiltGraph
  {
  protected:
    Scopes ()
        : module (ctx)
    {
    }

    // A declaration in the current scope, to see where it lands.
    std::string
    declare (char const* name)
    {
      return define<SG::Struct> (*ctx.scope, name).scoped_name ().str ();
    }

    ModuleAction module;
  };
}

TEST_F (Scopes, NestedModulesRestoreTheirScopes)
{
  ctx.trace = true;
  CaptureStream err (std::cerr);

  module.begin (id ("A"));
  module.open_scope ();
  // Kept now because the next begin replaces the action's node with B.
  SG::Module* a (module.current ());
  EXPECT_EQ (static_cast<Scope*> (a), ctx.scope);
  EXPECT_EQ (1u, module.depth ());

  module.begin (id ("B"));
  module.open_scope ();
  EXPECT_EQ (2u, module.depth ());
  EXPECT_EQ ("::A::B::x", declare ("x"));
  module.close_scope ();
  module.end ();

  // The rest of the outer body goes into the outer module.
  EXPECT_EQ (static_cast<Scope*> (a), ctx.scope);
  EXPECT_EQ ("::A::y", declare ("y"));

  module.close_scope ();
  module.end ();

  EXPECT_EQ (root, ctx.scope);
  EXPECT_EQ (0u, module.depth ());

  // For each module the scope closes before its end line, and B's four lines lie wholly between
  // A's open and close.
  EXPECT_EQ ("module A\n"
             "scope open\n"
             "module B\n"
             "scope open\n"
             "scope close\n"
             "end\n"
             "scope close\n"
             "end\n",
             err.text ());
}

TEST_F (Scopes, ModulesInSequenceReturnToTheRoot)
{
  CaptureStream err (std::cerr);

  for (char const* name : {"A", "B"})
  {
    module.begin (id (name));
    module.open_scope ();
    // The second module must be ::B and not ::A::B, which shows that closing A really led back to
    // the root.
    EXPECT_EQ (std::string ("::") + name + "::z", declare ("z"));
    module.close_scope ();
    module.end ();

    EXPECT_EQ (root, ctx.scope);
  }

  // Tracing off: nothing at all.
  EXPECT_EQ ("", err.text ());
}

// Never done by the parsers; must still leave the scope alone.
TEST_F (Scopes, CloseWithoutOpenKeepsTheScope)
{
  ctx.trace = true;
  CaptureStream err (std::cerr);

  // Nothing was pushed, so there is no scope to restore, yet the trace line is still written.
  module.close_scope ();

  EXPECT_EQ (root, ctx.scope);
  EXPECT_EQ ("scope close\n", err.text ());
}

// A token prints its lexeme as written; an empty pointer prints nothing.
TEST_F (Scopes, TraceLinesOfTokens)
{
  ctx.trace = true;
  CaptureStream err (std::cerr);

  module.begin (id ("long double"));
  // The prefix and the line end are still printed, which leaves "member " with its trailing space.
  module.trace ("member ", SimpleIdentifierPtr ());
  module.trace ("end");

  EXPECT_EQ ("module long double\n"
             "member \n"
             "end\n",
             err.text ());
}
