/*
 * Compiles small IDL texts and checks the C++ servant source that the emitters write for them. A
 * test builds a Source, whose front end, command line options, string stream and emission context
 * belong together, then runs an emitter over one node or the whole unit and reads the result with
 * text (). That read empties the stream, so a second one returns just what was written in between.
 * Some tests call a single emit method to get its output alone; others go through dispatch, which
 * picks the emitter's hook from the node's type. Expected strings are raw output, before an
 * indentation filter has touched them.
 */
#include <string>

#include <gtest/gtest.h>

#include <boost/filesystem/path.hpp>

#include "CaptureStream.hpp"
#include "Support.hpp"

#include "Norvane/IDL2/SemanticGraph/Interface.hpp"
#include "Norvane/IDL3/SemanticGraph/Component.hpp"
#include "Norvane/IDL3/Traversal/Component.hpp"

#include "ServantSourceGenerator.hpp"

#include "ServantSource/Facets.hpp"
#include "ServantSource/Servant.hpp"

using namespace ServantSourceTest;
using namespace ServantSource;

namespace SG3 = Norvane::IDL3::SemanticGraph;

namespace
{
  // The receptacle operations of c's servant.
  std::string
  receptacles (Source& s, SG3::Component& c)
  {
    // The emitter writes to the stream behind s.ctx, which is the one s.text () reads and empties,
    // so the result holds this call's output as long as s had no unread text before.
    ServantEmitter servant (s.ctx);
    servant.emit_receptacles (c);
    return s.text ();
  }

  // Counts overlapping matches too. An empty what would match at every position, giving text.size
  // () + 1, so callers pass real text.
  std::string::size_type
  count (std::string const& text, std::string const& what)
  {
    std::string::size_type n (0);

    // The search resumes one character after the last match, not after its end: "aa" is found
    // twice in "aaa".
    for (std::string::size_type i (text.find (what));
         i != std::string::npos;
         i = text.find (what, i + 1))
    {
      ++n;
    }

    return n;
  }
}

TEST (ReceptacleOperations, SimplexAndMultiplexOfTheClosure)
{
  // Top stands outside M, so its type must come out as ::Top_ptr beside ::M::I_ptr. The facet f of
  // Base must leave no trace, which comparing the whole text proves. In the expected text a
  // closing brace runs straight into the next return type, since the raw output has no line break
  // there.
  Source s ("interface Top {};\n"
            "module M\n"
            "{\n"
            "  interface I {};\n"
            "  component Base { uses I r; provides I f; };\n"
            "  component D : Base { uses multiple ::Top t; };\n"
            "};\n");

  // The base's port is a member of the derived servant; the multiplex
  // port's connections type keeps the scope of the component that
  // declares the port.
  EXPECT_EQ ("void\n"
             "D_Servant::connect_r (\n"
             "::M::I_ptr c\n"
             "KESTO_ENV_ARG_DECL)\n"
             "KESTO_THROW_SPEC ((\n"
             "::CORBA::SystemException,\n"
             "::Components::AlreadyConnected,\n"
             "::Components::InvalidConnection))\n"
             "{this->context_->connect_r (\n"
             "c\n"
             "KESTO_ENV_ARG_PARAMETER);\n"
             "}"
             "::M::I_ptr\n"
             "D_Servant::disconnect_r (\n"
             "KESTO_ENV_SINGLE_ARG_DECL)\n"
             "KESTO_THROW_SPEC ((\n"
             "::CORBA::SystemException,\n"
             "::Components::NoConnection))\n"
             "{return this->context_->disconnect_r (\n"
             "KESTO_ENV_SINGLE_ARG_PARAMETER);\n"
             "}"
             "::M::I_ptr\n"
             "D_Servant::get_connection_r (\n"
             "KESTO_ENV_SINGLE_ARG_DECL)\n"
             "KESTO_THROW_SPEC ((CORBA::SystemException))\n"
             "{return this->context_->get_connection_r (\n"
             "KESTO_ENV_SINGLE_ARG_PARAMETER);\n"
             "}"
             "::Components::Cookie *\n"
             "D_Servant::connect_t (\n"
             "::Top_ptr c\n"
             "KESTO_ENV_ARG_DECL)\n"
             "KESTO_THROW_SPEC ((\n"
             "::CORBA::SystemException,\n"
             "::Components::ExceededConnectionLimit,\n"
             "::Components::InvalidConnection))\n"
             "{return this->context_->connect_t (\n"
             "c\n"
             "KESTO_ENV_ARG_PARAMETER);\n"
             "}"
             "::Top_ptr\n"
             "D_Servant::disconnect_t (\n"
             "::Components::Cookie * ck\n"
             "KESTO_ENV_ARG_DECL)\n"
             "KESTO_THROW_SPEC ((\n"
             "::CORBA::SystemException,\n"
             "::Components::InvalidConnection))\n"
             "{return this->context_->disconnect_t (\n"
             "ck\n"
             "KESTO_ENV_ARG_PARAMETER);\n"
             "}"
             "::M::D::tConnections *\n"
             "D_Servant::get_connections_t (\n"
             "KESTO_ENV_SINGLE_ARG_DECL)\n"
             "KESTO_THROW_SPEC ((CORBA::SystemException))\n"
             "{return this->context_->get_connections_t (\n"
             "KESTO_ENV_SINGLE_ARG_PARAMETER);\n"
             "}",
             receptacles (s, s.node<SG3::Component> ("::M::D")));
}

TEST (ReceptacleOperations, InheritedMultiplexKeepsTheBaseScope)
{
  // D adds no port of its own, so whatever is written for rs can come only from walking up to
  // Base.
  Source s ("module M\n"
            "{\n"
            "  interface I {};\n"
            "  component Base { uses multiple I rs; };\n"
            "  component D : Base {};\n"
            "};\n");

  std::string text (receptacles (s, s.node<SG3::Component> ("::M::D")));

  // Return type and function head are searched as one string, because the two take their scope
  // from different components: the type from Base, which declares rs, and the member from D, whose
  // servant is being written. ::M::D::rsConnections would not match.
  EXPECT_NE (std::string::npos, text.find ("::M::Base::rsConnections *\n"
                                           "D_Servant::get_connections_rs ("));
}

TEST (ReceptacleOperations, NoReceptacleWritesNothing)
{
  // The component has a port, but a facet, so an empty result shows that facets are passed over
  // and that no heading or blank line is written on their behalf.
  Source s ("interface I {};\n"
            "component C { provides I f; };\n");

  EXPECT_EQ ("", receptacles (s, s.node<SG3::Component> ("::C")));
}

// Members of every base are those of the facet's template, and the
// upgradeable container changes nothing in a facet.
TEST (FacetServant, InheritedMembersWithoutSwapping)
{
  // n is declared in A and f in F. As n is not readonly it needs two functions of the same name, a
  // getter and a setter.
  Source s ("module M\n"
            "{\n"
            "  interface A { attribute long n; };\n"
            "  interface F : A { void f (); };\n"
            "};\n",
            upgradeable);

  FacetEmitter facet (s.ctx);
  // dispatch takes the node as an SG::Interface and lets the registrations of facet choose the
  // hook, the way an edge traverser would reach it.
  dispatch (facet, s.node<SG::Interface> ("::M::F"));

  std::string text (s.text ());

  // This is the call that the upgradeable container adds to a component servant's operations,
  // counted in ActivatesOnlyForTheExactValue below.
  EXPECT_EQ (std::string::npos, text.find ("activate_component"));
  EXPECT_NE (std::string::npos,
             text.find ("template <typename T>\n"
                        "::CORBA::Long\n"
                        "F_Servant_T<T>::n (\n"
                        "KESTO_ENV_SINGLE_ARG_DECL)\n"));
  // The setter differs from the getter in returning void and taking the value. With a parameter
  // present the environment macro is KESTO_ENV_ARG_DECL instead of the SINGLE form.
  EXPECT_NE (std::string::npos,
             text.find ("template <typename T>\n"
                        "void\n"
                        "F_Servant_T<T>::n (\n"
                        "::CORBA::Long n\n"
                        "KESTO_ENV_ARG_DECL)\n"));
  EXPECT_NE (std::string::npos,
             text.find ("template <typename T>\n"
                        "void\n"
                        "F_Servant_T<T>::f (\n"
                        "KESTO_ENV_SINGLE_ARG_DECL)\n"));
  // The inherited n must be defined as a member of F's template, with no template written for A
  // alongside it.
  EXPECT_EQ (std::string::npos, text.find ("A_Servant_T"));
}

// Each composition namespace declares the facet servants of its component,
// so each defines them, once however many ports share the interface.
TEST (FacetServant, OncePerCompositionNamespace)
{
  Source s ("module M\n"
            "{\n"
            "  interface I { void f (); };\n"
            "  component A { provides I p; provides I q; };\n"
            "  home AH manages A {};\n"
            "  component B { provides I p; };\n"
            "  home BH manages B {};\n"
            "  composition session X\n"
            "  { home executor XH { implements AH; manages XE; }; };\n"
            "  composition session Y\n"
            "  { home executor YH { implements BH; manages YE; }; };\n"
            "};\n");

  // This emitter takes the stream and the command line themselves instead of s.ctx. It is the same
  // stream, so s.text () still collects the output.
  ServantSourceEmitter emitter (s.os, s.cl, "X_Export",
                                boost::filesystem::path ("f.cidl"));
  emitter.generate (s.fe.unit ());

  std::string text (s.text ());
  std::string::size_type y (text.find ("namespace CIDL_Y{"));
  // Fatal on purpose: with y at npos, text.substr (y) below would throw std::out_of_range.
  ASSERT_NE (std::string::npos, y);

  // The head of the constructor's definition serves as the mark of one written template.
  std::string const ctor ("I_Servant_T<T>::I_Servant_T (");

  // X comes before Y in the output, so the text up to y holds X's part, where ports p and q must
  // share one definition.
  EXPECT_EQ (1u, count (text.substr (0, y), ctor));
  // The definition already written for X must not suppress the one in Y, so an emitter that
  // remembered interfaces across the whole file would give 0 here.
  EXPECT_EQ (1u, count (text.substr (y), ctor));
}


namespace
{
  // A component C of module M consuming the event type E that decls
  // declare (or a port list of its own), with its home and composition.
  std::string
  consumer_of (std::string const& decls,
               std::string const& ports = "consumes E e;")
  {
    // With both arguments empty this yields a component without ports, which the frame test relies
    // on. With the default ports, decls has to declare E or the text does not compile.
    return "module M\n"
           "{\n" + decls + "\n"
           "  component C { " + ports + " };\n"
           "  home H manages C {};\n"
           "  composition session X\n"
           "  { home executor HE { implements H; manages CE; }; };\n"
           "};\n";
  }

  // The constructor's registrations of c's servant, and what went to
  // standard error meanwhile.
  std::pair<std::string, std::string>
  registrations (Source& s, SG3::Component& c)
  {
    // The capture must stand before the emitter runs, and err.text () must be read before it goes.
    // make_pair copies both strings while it is still alive.
    CaptureStream err (std::cerr);
    ServantEmitter servant (s.ctx);
    // Called directly rather than through dispatch, so the text holds the registrations and
    // nothing else of the servant, and can be compared whole.
    servant.register_value_factories (c);
    return std::make_pair (s.text (), err.text ());
  }

  std::string const registered ("VANTO_REGISTER_OBV_FACTORY (\n"
                                "::M::E_init,\n"
                                "::M::E);\n");

  // The warning starts with a line of four blanks and names both the event type and the port. The
  // name ::M::C::e fits the default port list of consumer_of, not a test that names its ports
  // otherwise.
  std::string const warned (
    "    \n"
    "event type ::M::E consumed by ::M::C::e\n"
    "has an operation, factory declaration, or private member. "
    "ORB registration of default factory not generated\n");
}

// An operation anywhere along the event type's bases and the interfaces
// they support forbids the default factory; a factory or a private member
// only where the event type itself declares it.
TEST (ValueFactoryRegistration, DecidedByTheEventTypeAndItsBases)
{
  struct Row
  {
    char const* decls;
    // True expects the registration and a silent standard error; false expects the warning and no
    // registration.
    bool registers;
  };

  // The first six rows register and the last seven do not. A private member in the base V is
  // harmless, while the same member in E forbids the factory. Attributes do not count as
  // operations, but an operation does even when reached through V's supported interface. In the
  // last row A::f is reached through both B1 and B2, and the exact comparison of the warning
  // demands that it be printed once.
  Row const rows[] = {
    {"eventtype E { public long x; };", true},
    {"eventtype E { public long x; attribute long a; };", true},
    {"eventtype E { public long x; struct S { long a; }; };", true},
    {"interface I { attribute long a; }; eventtype E supports I {};", true},
    {"valuetype V { public long n; factory init (); };"
     " eventtype E : V {};", true},
    {"eventtype V { private long p; }; eventtype E : V {};", true},
    {"eventtype E { public long x; void f (); };", false},
    {"eventtype E { factory make (); };", false},
    {"eventtype E { private long x; };", false},
    {"abstract eventtype A { void f (); }; eventtype E : A {};", false},
    {"abstract interface AI { void f (); }; eventtype E supports AI {};",
     false},
    {"interface I { void f (); }; valuetype V supports I { public long n; };"
     " eventtype E : V {};", false},
    {"interface A { void f (); }; interface B1 : A {}; interface B2 : A {};"
     " interface D : B1, B2 {}; eventtype E supports D {};", false},
  };

  for (Row const& r : rows)
  {
    // A front end compiles once, so the row needs a Source of its own.
    Source s (consumer_of (r.decls));
    std::pair<std::string, std::string> out (
      registrations (s, s.node<SG3::Component> ("::M::C")));

    // Both halves are compared whole, so a row that registered and warned at the same time would
    // fail. The row's declarations are printed to tell which one did.
    EXPECT_EQ (r.registers ? registered : "", out.first) << r.decls;
    EXPECT_EQ (r.registers ? "" : warned, out.second) << r.decls;
  }
}

TEST (ValueFactoryRegistration, OncePerPort)
{
  Source s (consumer_of ("eventtype E { public long x; };",
                         "consumes E a; consumes E b;"));
  std::pair<std::string, std::string> out (
    registrations (s, s.node<SG3::Component> ("::M::C")));

  // Nothing is merged by event type: ports a and b both consume E, and the same three lines appear
  // twice.
  EXPECT_EQ (registered + registered, out.first);
  EXPECT_EQ ("", out.second);
}

// The option counts by its presence, whatever its value.
TEST (ValueFactoryRegistration, SuppressedByThePresenceOfTheOption)
{
  // Without the option E would bring the warning, for its own factory, and F the registration. The
  // two ports together show that the option silences both outcomes.
  Source s (consumer_of ("eventtype E { factory make (); };"
                         " eventtype F { public long x; };",
                         "consumes E e; consumes F f;"),
            {{"suppress-register-factory", "false"}});

  // Declared outside the block so that the results outlive the capture and the checks run with
  // standard error restored.
  std::string text, err;
  {
    CaptureStream e (std::cerr);
    ServantEmitter servant (s.ctx);
    // The whole component is emitted here, so the text holds the rest of the servant too and the
    // check below looks for the macro's absence, not for empty output.
    dispatch (servant, s.node<SG3::Component> ("::M::C"));
    text = s.text ();
    err = e.text ();
  }

  EXPECT_EQ ("", err);
  EXPECT_EQ (std::string::npos, text.find ("VANTO_REGISTER_OBV_FACTORY"));
}

// The frame of a servant without ports or attributes activates the
// component in its seven operations, and only for the exact value.
TEST (ServantFrame, ActivatesOnlyForTheExactValue)
{
  struct Row
  {
    char const* value;
    std::string::size_type activations;
  };

  // The near misses differ from the accepted value in one letter's case or by a trailing blank, so
  // neither folding case nor trimming is allowed.
  Row const rows[] = {
    {"upgradeable", 7}, {"Upgradeable", 0}, {"upgradeable ", 0}, {"", 0}};

  for (Row const& r : rows)
  {
    // Component C has no ports here, so the calls counted below all come from the servant's frame.
    Source s (consumer_of ("", ""), {{"custom-container", r.value}});
    ServantEmitter servant (s.ctx);
    dispatch (servant, s.node<SG3::Component> ("::M::C"));

    EXPECT_EQ (r.activations, count (s.text (), "this->activate_component ("))
      << '"' << r.value << '"';
  }
}

// Names at file level have an empty enclosing scope; ids are escaped for
// the literals they stand in.
TEST (ServantPorts, FileLevelNamesAndEscapedIds)
{
  Source s ("interface I {};\n"
            "typeid I \"IDL:a\\\"b:1.0\";\n"
            "eventtype Tick { public long n; };\n"
            "component C { provides I f; consumes Tick t; };\n");
  SG3::Component& c (s.node<SG3::Component> ("::C"));
  ServantEmitter servant (s.ctx);

  servant.emit_facets (c);
  // Reading here empties the stream, so that the text taken after emit_consumers holds no facet
  // code.
  std::string facets (s.text ());

  // With an empty scope the global qualifier stands once, directly before the name: ::CCM_I, not
  // ::::CCM_I.
  EXPECT_NE (std::string::npos, facets.find ("    I_Servant,\n"
                                             "    ::CCM_I,\n"
                                             "    ::Components::CCMContext,\n"
                                             "    C_Servant\n"));
  EXPECT_NE (std::string::npos, facets.find ("    \"IDL:a\\\"b:1.0\",\n"));

  servant.emit_consumers (c);
  std::string consumers (s.text ());

  EXPECT_NE (std::string::npos,
             consumers.find ("C_Servant::TickConsumer_t_Servant::"
                             "TickConsumer_t_Servant (\n"
                             "::CCM_C_ptr executor,\n"
                             "::CCM_C_Context_ptr c)\n"));
  // The blank after the angle bracket matters in the generated code: before C++11, a less-than
  // sign followed by a colon was read as a digraph for an opening square bracket.
  EXPECT_NE (std::string::npos,
             consumers.find ("return dynamic_cast< ::Tick *> (v.in ()) != 0;\n"
                             "}\n"
                             "::TickConsumer_ptr\n"));
  // The consumer interface has no declaration in the IDL text; its id is built from the event
  // type's name, Tick giving TickConsumer.
  EXPECT_NE (std::string::npos,
             consumers.find ("    \"IDL:TickConsumer:1.0\",\n"));
}

// Each port of one event type has its own consumer servant; the typed push
// is named after the event type and hands the event to the port's own
// executor operation.
TEST (ServantPorts, ConsumersOfOneEventType)
{
  Source s (consumer_of ("eventtype E { public long x; };",
                         "consumes E a; consumes E b;"));
  ServantEmitter servant (s.ctx);
  servant.emit_consumers (s.node<SG3::Component> ("::M::C"));
  std::string text (s.text ());

  for (char const* p : {"a", "b"})
  {
    // For port a this reads C_Servant::EConsumer_a_Servant::push_E, whose body calls push_a. Head
    // and body are one string, so a servant of a that called push_b would not match.
    std::string push (std::string ("void\n"
                                   "C_Servant::EConsumer_") + p +
                      "_Servant::push_E (\n"
                      "::M::E *evt\n"
                      "KESTO_ENV_ARG_DECL)\n"
                      "KESTO_THROW_SPEC ((CORBA::SystemException))\n"
                      "{this->executor_->push_" + p + " (\n");

    EXPECT_EQ (1u, count (text, push)) << p;
  }
}

// The supported interfaces of the component and of its bases, the most
// basic component's first, each interface once and after its bases; all
// are members of the derived component's servant.
TEST (ServantSupported, ThroughTheBasesEachInterfaceOnce)
{
  // C contributes F and then A, giving f and a. E then supports D, whose bases come first: A is
  // already done, so b1, b2 and d follow, and F is not repeated. The order is f, a, b1, b2, d.
  Source s ("module M\n"
            "{\n"
            "  interface A { void a (); };\n"
            "  interface B1 : A { void b1 (); };\n"
            "  interface B2 : A { readonly attribute long b2; };\n"
            "  interface D : B1, B2 { void d (); };\n"
            "  interface F { void f (); };\n"
            "  component C supports F, A {};\n"
            "  component E : C supports D, F {};\n"
            "};\n");

  ServantEmitter servant (s.ctx);
  servant.emit_supported (s.node<SG3::Component> ("::M::E"));
  std::string text (s.text ());

  // Zero lies below the first match, since a head is preceded by at least its return type.
  std::string::size_type at (0);
  for (char const* member : {"f", "a", "b1", "b2", "d"})
  {
    // The leading newline ties the match to the start of a line, so that a longer class name
    // ending in E_Servant cannot match.
    std::string head (std::string ("\nE_Servant::") + member + " (");

    // This holds for b2 as well, because a readonly attribute has a getter and no setter.
    EXPECT_EQ (1u, count (text, head)) << member;

    std::string::size_type i (text.find (head));
    // A missing head would give npos, which passes this comparison; the count above is what
    // reports it.
    EXPECT_LT (at, i) << member;
    at = i;
  }

  // Members that E takes over from C's supported interfaces must be qualified with E_Servant.
  EXPECT_EQ (std::string::npos, text.find ("C_Servant::"));
}
