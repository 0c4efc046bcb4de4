#include <string>

#include <gtest/gtest.h>

#include <boost/filesystem/path.hpp>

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
    ServantEmitter servant (s.ctx);
    servant.emit_receptacles (c);
    return s.text ();
  }

  std::string::size_type
  count (std::string const& text, std::string const& what)
  {
    std::string::size_type n (0);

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
  Source s ("module M\n"
            "{\n"
            "  interface I {};\n"
            "  component Base { uses multiple I rs; };\n"
            "  component D : Base {};\n"
            "};\n");

  std::string text (receptacles (s, s.node<SG3::Component> ("::M::D")));

  EXPECT_NE (std::string::npos, text.find ("::M::Base::rsConnections *\n"
                                           "D_Servant::get_connections_rs ("));
}

TEST (ReceptacleOperations, NoReceptacleWritesNothing)
{
  Source s ("interface I {};\n"
            "component C { provides I f; };\n");

  EXPECT_EQ ("", receptacles (s, s.node<SG3::Component> ("::C")));
}

// Members of every base are those of the facet's template, and the
// upgradeable container changes nothing in a facet.
TEST (FacetServant, InheritedMembersWithoutSwapping)
{
  Source s ("module M\n"
            "{\n"
            "  interface A { attribute long n; };\n"
            "  interface F : A { void f (); };\n"
            "};\n",
            upgradeable);

  FacetEmitter facet (s.ctx);
  dispatch (facet, s.node<SG::Interface> ("::M::F"));

  std::string text (s.text ());

  EXPECT_EQ (std::string::npos, text.find ("activate_component"));
  EXPECT_NE (std::string::npos,
             text.find ("template <typename T>\n"
                        "::CORBA::Long\n"
                        "F_Servant_T<T>::n (\n"
                        "KESTO_ENV_SINGLE_ARG_DECL)\n"));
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

  ServantSourceEmitter emitter (s.os, s.cl, "X_Export",
                                boost::filesystem::path ("f.cidl"));
  emitter.generate (s.fe.unit ());

  std::string text (s.text ());
  std::string::size_type y (text.find ("namespace CIDL_Y{"));
  ASSERT_NE (std::string::npos, y);

  std::string const ctor ("I_Servant_T<T>::I_Servant_T (");

  EXPECT_EQ (1u, count (text.substr (0, y), ctor));
  EXPECT_EQ (1u, count (text.substr (y), ctor));
}
