/*
 * Checks the C++ text written for servant operations and attributes that pass each call on to
 * executor_. The helpers compile one set of declarations, dispatch a single node to its emitter
 * and return what reached the source's stream, so every blank, comma and line break in the
 * expected strings counts. Tests run with default options and with upgradeable, which adds a call
 * of activate_component and a check before the delegation. The last test instead wires a whole
 * traversal, to see which members of supported interfaces arrive and in what order.
 */
#include <regex>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Support.hpp"

#include "Norvane/IDL2/SemanticGraph/Attribute.hpp"
#include "Norvane/IDL2/SemanticGraph/Operation.hpp"
#include "Norvane/IDL3/SemanticGraph/Component.hpp"
#include "Norvane/IDL3/SemanticGraph/Home.hpp"
#include "Norvane/IDL3/Traversal/Component.hpp"

#include "ServantSource/Delegation.hpp"

using namespace ServantSourceTest;
using namespace ServantSource;

namespace SG3 = Norvane::IDL3::SemanticGraph;

namespace
{
  char const* const declarations =
    "module M\n"
    "{\n"
    "  exception E1 {};\n"
    "  exception E2 {};\n"
    "  struct FS { long x; };\n"
    "  interface I\n"
    "  {\n"
    "    long f (in long a, inout string s, out FS p) raises (E1, E2);\n"
    "    void g ();\n"
    "    oneway void h (in long x);\n"
    "    FS fixed ();\n"
    "    attribute long rw getraises (E1) setraises (E1, E2);\n"
    "    readonly attribute string ro raises (E2);\n"
    "    attribute double plain;\n"
    "  };\n"
    "  component C supports I {};\n"
    "  home H manages C { attribute short level; };\n"
    "};\n";

  // What the operation emitter of C's servant writes for the operation.
  std::string
  operation (Options const& options, char const* name)
  {
    Source s (declarations, options);
    SG3::Component& c (s.node<SG3::Component> ("::M::C"));

    // The emitter needs the component besides the context, because the operation node belongs to
    // I: f is found as ::M::I::f but must come out as C_Servant::f.
    OperationEmitter<SG3::Component> e (s.ctx, c);
    SignaturePrinters signature (s.os);
    // The printers for the signature must be attached before dispatch, since that is when the text
    // is written.
    signature.wire (e);

    dispatch (e, s.node<SG::Operation> (std::string ("::M::I::") + name));
    return s.text ();
  }

  // O is the node type of the owner, Component or Home, and must be given explicitly because the
  // arguments are only names. Unlike in operation, name is the full scoped name, as an attribute
  // may be in the interface or in the home.
  template <typename O>
  std::string
  attribute (Options const& options, char const* owner, char const* name)
  {
    Source s (declarations, options);
    AttributeEmitter<O> e (s.ctx, s.node<O> (owner));

    dispatch (e, s.node<SG::Attribute> (name));
    return s.text ();
  }
}

TEST (DelegatedOperation, EveryDirectionAResultAndRaises)
{
  // The direction decides the parameter type: in long gives ::CORBA::Long, inout string gives char
  // *& and out FS gives ::M::FS_out. No comma stands between the last parameter and the
  // environment macro. With a raises list, the system exception comes first in the same list as E1
  // and E2.
  EXPECT_EQ ("::CORBA::Long"
             "\nC_Servant::f"
             " (\n"
             "::CORBA::Long a"
             ",\n"
             "char *& s"
             ",\n"
             "::M::FS_out p"
             "\nKESTO_ENV_ARG_DECL)\n"
             "KESTO_THROW_SPEC ((\n::CORBA::SystemException,\n"
             "::M::E1"
             ",\n"
             "::M::E2"
             "))"
             "{"
             "return this->executor_->f (\n"
             "a,\ns,\np"
             "\nKESTO_ENV_ARG_PARAMETER);"
             "}",
             operation (Options (), "f"));
}

TEST (DelegatedOperation, VoidWithoutParametersOrRaises)
{
  // Without parameters both the declaration and the call take the SINGLE_ARG form of the macro,
  // and a void result drops the return. The exception specification then holds the system
  // exception alone, on one line.
  std::string const plain (
    "void"
    "\nC_Servant::g"
    " (\nKESTO_ENV_SINGLE_ARG_DECL)\n"
    "KESTO_THROW_SPEC ((CORBA::SystemException))"
    "{"
    "this->executor_->g (\nKESTO_ENV_SINGLE_ARG_PARAMETER);"
    "}");

  EXPECT_EQ (plain, operation (Options (), "g"));

  // Only the exact value selects the swapping text.
  EXPECT_EQ (plain, operation ({{"custom-container", "Upgradeable"}}, "g"));
  EXPECT_EQ (plain, operation ({{"custom-container", ""}}, "g"));

  // A void function has nothing to return when the activation fails, so the check is KESTO_CHECK
  // and not KESTO_CHECK_RETURN.
  EXPECT_EQ ("void"
             "\nC_Servant::g"
             " (\nKESTO_ENV_SINGLE_ARG_DECL)\n"
             "KESTO_THROW_SPEC ((CORBA::SystemException))"
             "{"
             "this->activate_component (KESTO_ENV_SINGLE_ARG_PARAMETER);"
             "KESTO_CHECK;\n"
             "this->executor_->g (\nKESTO_ENV_SINGLE_ARG_PARAMETER);"
             "}",
             operation (upgradeable, "g"));
}

TEST (DelegatedOperation, OneWay)
{
  // Being oneway leaves no trace in the text: h looks like a void operation with one in parameter.
  EXPECT_EQ ("void"
             "\nC_Servant::h"
             " (\n"
             "::CORBA::Long x"
             "\nKESTO_ENV_ARG_DECL)\n"
             "KESTO_THROW_SPEC ((CORBA::SystemException))"
             "{"
             "this->executor_->h (\n"
             "x"
             "\nKESTO_ENV_ARG_PARAMETER);"
             "}",
             operation (Options (), "h"));
}

TEST (DelegatedOperation, UpgradeableChecksTheResultsNullValue)
{
  // The check after the activation must return something of the result type; for a long that is 0.
  EXPECT_EQ ("::CORBA::Long"
             "\nC_Servant::f"
             " (\n::CORBA::Long a,\nchar *& s,\n::M::FS_out p"
             "\nKESTO_ENV_ARG_DECL)\n"
             "KESTO_THROW_SPEC ((\n::CORBA::SystemException,\n"
             "::M::E1,\n::M::E2))"
             "{"
             "this->activate_component (KESTO_ENV_SINGLE_ARG_PARAMETER);"
             "KESTO_CHECK_RETURN (0);\n"
             "return this->executor_->f (\na,\ns,\np"
             "\nKESTO_ENV_ARG_PARAMETER);"
             "}",
             operation (upgradeable, "f"));

  // A structure cannot be returned as 0, so a local retval is declared to serve the check. It is
  // used for nothing else: the last statement returns the executor's result directly.
  EXPECT_EQ ("::M::FS"
             "\nC_Servant::fixed"
             " (\nKESTO_ENV_SINGLE_ARG_DECL)\n"
             "KESTO_THROW_SPEC ((CORBA::SystemException))"
             "{"
             "this->activate_component (KESTO_ENV_SINGLE_ARG_PARAMETER);"
             "::M::FS retval;KESTO_UNUSED_ARG (retval);"
             "KESTO_CHECK_RETURN (retval);\n"
             "return this->executor_->fixed (\n"
             "KESTO_ENV_SINGLE_ARG_PARAMETER);"
             "}",
             operation (upgradeable, "fixed"));
}

TEST (DelegatedAttribute, ReadWriteWithGetAndSetRaises)
{
  // One dispatch writes both functions, get before set, under the same name. They are kept here as
  // heads and calls so that the upgradeable text can be put together by inserting the activation
  // between the two. This head lists only E1, from getraises.
  std::string const get_head (
    "::CORBA::Long\n"
    "C_Servant::rw (\nKESTO_ENV_SINGLE_ARG_DECL)\n"
    "KESTO_THROW_SPEC ((\n::CORBA::SystemException,\n"
    "::M::E1"
    "))\n"
    "{");
  std::string const get_call (
    "return this->executor_->rw (\nKESTO_ENV_SINGLE_ARG_PARAMETER);\n"
    "}");
  // The set function has the attribute's own name for its parameter and lists E1 and E2, from
  // setraises.
  std::string const set_head (
    "void\n"
    "C_Servant::rw (\n"
    "::CORBA::Long rw\nKESTO_ENV_ARG_DECL)\n"
    "KESTO_THROW_SPEC ((\n::CORBA::SystemException,\n"
    "::M::E1"
    ",\n"
    "::M::E2"
    "))\n"
    "{");
  std::string const set_call (
    "this->executor_->rw (\nrw\nKESTO_ENV_ARG_PARAMETER);\n"
    "}");

  EXPECT_EQ (get_head + get_call + set_head + set_call,
             (attribute<SG3::Component> (Options (), "::M::C", "::M::I::rw")));

  // The inserted checks differ because the results do: get returns a long and uses
  // KESTO_CHECK_RETURN (0), set is void and uses KESTO_CHECK.
  EXPECT_EQ (get_head +
             "this->activate_component (KESTO_ENV_SINGLE_ARG_PARAMETER);"
             "KESTO_CHECK_RETURN (0);\n" +
             get_call + set_head +
             "this->activate_component (KESTO_ENV_SINGLE_ARG_PARAMETER);"
             "KESTO_CHECK;\n" +
             set_call,
             (attribute<SG3::Component> (upgradeable, "::M::C",
                                         "::M::I::rw")));
}

TEST (DelegatedAttribute, ReadOnlyHasNoSetOperation)
{
  // A plain raises on a readonly attribute applies to get, so E2 appears here.
  EXPECT_EQ ("char *\n"
             "C_Servant::ro (\nKESTO_ENV_SINGLE_ARG_DECL)\n"
             "KESTO_THROW_SPEC ((\n::CORBA::SystemException,\n"
             "::M::E2"
             "))\n"
             "{"
             "return this->executor_->ro (\nKESTO_ENV_SINGLE_ARG_PARAMETER);\n"
             "}",
             (attribute<SG3::Component> (Options (), "::M::C",
                                         "::M::I::ro")));
}

TEST (DelegatedAttribute, WithoutRaisesGetAndSetEndDifferently)
{
  // The get function has a line break between its exception specification and the "{", the set
  // function has none. With raises, as for rw, both have it.
  EXPECT_EQ ("::CORBA::Double\n"
             "C_Servant::plain (\nKESTO_ENV_SINGLE_ARG_DECL)\n"
             "KESTO_THROW_SPEC ((CORBA::SystemException))\n"
             "{"
             "return this->executor_->plain (\n"
             "KESTO_ENV_SINGLE_ARG_PARAMETER);\n"
             "}"
             "void\n"
             "C_Servant::plain (\n"
             "::CORBA::Double plain\nKESTO_ENV_ARG_DECL)\n"
             "KESTO_THROW_SPEC ((CORBA::SystemException))"
             "{"
             "this->executor_->plain (\nplain\nKESTO_ENV_ARG_PARAMETER);\n"
             "}",
             (attribute<SG3::Component> (Options (), "::M::C",
                                         "::M::I::plain")));
}

TEST (DelegatedAttribute, HomeOwnerNamesTheHomeServant)
{
  EXPECT_EQ ("::CORBA::Short\n"
             "H_Servant::level (\nKESTO_ENV_SINGLE_ARG_DECL)\n"
             "KESTO_THROW_SPEC ((CORBA::SystemException))\n"
             "{"
             "this->activate_component (KESTO_ENV_SINGLE_ARG_PARAMETER);"
             "KESTO_CHECK_RETURN (0);\n"
             "return this->executor_->level (\n"
             "KESTO_ENV_SINGLE_ARG_PARAMETER);\n"
             "}"
             "void\n"
             "H_Servant::level (\n"
             "::CORBA::Short level\nKESTO_ENV_ARG_DECL)\n"
             "KESTO_THROW_SPEC ((CORBA::SystemException))"
             "{"
             "this->activate_component (KESTO_ENV_SINGLE_ARG_PARAMETER);"
             "KESTO_CHECK;\n"
             "this->executor_->level (\nlevel\nKESTO_ENV_ARG_PARAMETER);\n"
             "}",
             (attribute<SG3::Home> (upgradeable, "::M::H", "::M::H::level")));
}

// Supported interfaces reach the emitters bases first and each once, also
// when supported again or inherited along two paths.
TEST (SupportedInterfaces, BasesFirstEachOnce)
{
  // A is reachable through B1, through B2 and directly from C, and B1 is supported again by E.
  Source s ("module M\n"
            "{\n"
            "  interface A { void a (); };\n"
            "  interface B1 : A { void b1 (); };\n"
            "  interface B2 : A { readonly attribute long b2; };\n"
            "  interface D : B1, B2 { void d (); };\n"
            "  component C supports D, A {};\n"
            "  component E : C supports B1 {};\n"
            "};\n");
  SG3::Component& e (s.node<SG3::Component> ("::M::E"));

  Norvane::IDL3::Traversal::Component component;
  TR::Inherits component_inherits;
  TR::Supports supports;
  InterfaceEmitter interface (s.ctx);
  TR::Defines defines;
  TR::Inherits interface_inherits;
  AttributeEmitter<SG3::Component> attribute (s.ctx, e);
  OperationEmitter<SG3::Component> operation (s.ctx, e);
  SignaturePrinters signature (s.os);

  // The wiring has two loops: component_inherits leads back to component, so the interfaces C
  // supports are reached from E, and interface_inherits leads back to interface for the bases.
  // Both member emitters were built with e, so members that come in through C are still written as
  // E_Servant.
  component.edge_traverser (supports);
  component.edge_traverser (component_inherits);
  component_inherits.node_traverser (component);
  supports.node_traverser (interface);
  interface.edge_traverser (defines);
  interface.edge_traverser (interface_inherits);
  interface_inherits.node_traverser (interface);
  defines.node_traverser (attribute);
  defines.node_traverser (operation);
  signature.wire (operation);

  component.traverse (e);

  // The text and the pattern need names of their own, because the regex iterator refers to both
  // for as long as it runs.
  std::string text (s.text ());
  // Each function definition gives one match. b2 is readonly for that reason: a writable attribute
  // would be listed twice, for get and set.
  std::regex member ("E_Servant::(\\w+)");
  std::vector<std::string> members;

  for (std::sregex_iterator i (text.begin (), text.end (), member), end;
       i != end;
       ++i)
  {
    members.push_back ((*i)[1]);
  }

  // D leads to B1 and that to A, giving a and b1; B2 then adds only b2, and d comes last. The
  // extra parentheses keep the commas of the list from splitting the macro's arguments.
  EXPECT_EQ ((std::vector<std::string> {"a", "b1", "b2", "d"}), members);
}
