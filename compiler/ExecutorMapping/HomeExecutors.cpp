/*
 * Writes a collected home as three local interfaces: CCM_{H}Implicit with a fixed create
 * operation, CCM_{H}Explicit for what the home declares, and CCM_{H}, which inherits both and adds
 * nothing. HomeEmitter filters the homes, and the three emitters derived from it supply the hooks
 * for one interface each. ExplicitPortEmitter writes the members of the explicit part once its
 * owner has attached it, together with the edges for types, parameters and exceptions.
 */
#include "ExecutorMapping/HomeExecutors.hpp"

#include "Literals.hpp"

namespace SG = Norvane::IDL2::SemanticGraph;
namespace IDL3SG = Norvane::IDL3::SemanticGraph;
namespace IDL3Traversal = Norvane::IDL3::Traversal;

namespace ExecutorMapping
{
  namespace
  {
    // Both indices are tied to the order of the shared literal table and must change with it.
    char const* const CCM_EXCEPTION = StringLiterals::STRS[22];
    char const* const ENTERPRISE_COMPONENT = StringLiterals::STRS[26];
  }


  // HomeEmitter
  //
  HomeEmitter::
  HomeEmitter (Context& c, std::ostream& o)
      : ctx (c), os (o)
  {
  }

  // A home outside ctx.homes stops here for all three emitters alike, so the main interface is not
  // written without its two parts.
  void HomeEmitter::
  traverse (IDL3SG::Home& h)
  {
    if (ctx.homes.count (&h)) IDL3Traversal::Home::traverse (h);
  }


  // HomeImplicitEmitter
  //
  HomeImplicitEmitter::
  HomeImplicitEmitter (Context& c, std::ostream& o)
      : HomeEmitter (c, o)
  {
  }

  void HomeImplicitEmitter::
  pre (IDL3SG::Home&)
  {
    os << "local interface ";
  }

  void HomeImplicitEmitter::
  name (IDL3SG::Home& h)
  {
    os << "CCM_" << h.name () << "Implicit";
  }

  // Replaces the walk over the home's members with one create operation, the same for each home;
  // the members themselves go to the explicit part.
  void HomeImplicitEmitter::
  names (IDL3SG::Home&)
  {
    os << "{"
       << ENTERPRISE_COMPONENT << " "
          "create () raises (" << CCM_EXCEPTION << ");"
          "}";
  }

  void HomeImplicitEmitter::
  post (IDL3SG::Home&)
  {
    os << ";";
  }


  // HomeExplicitEmitter
  //
  HomeExplicitEmitter::
  HomeExplicitEmitter (Context& c, std::ostream& o)
      : HomeEmitter (c, o),
        explicit_name_ (c, o, "CCM_", "Explicit")
  {
    // A home D derived from B inherits along the explicit part only: CCM_DExplicit :
    // CCM_BExplicit. D gets an implicit part of its own.
    edge_traverser (inherits_);
    inherits_.node_traverser (explicit_name_);
  }

  void HomeExplicitEmitter::
  pre (IDL3SG::Home&)
  {
    os << "local interface ";
  }

  void HomeExplicitEmitter::
  name (IDL3SG::Home& h)
  {
    os << "CCM_" << h.name () << "Explicit";
  }

  void HomeExplicitEmitter::
  inherits_pre (IDL3SG::Home&)
  {
    os << " : ";
  }

  // Keeps the base clause filled for a home without a base, so that the comma from supports_pre
  // has a name before it.
  void HomeExplicitEmitter::
  inherits_none (IDL3SG::Home&)
  {
    os << " : ::Components::HomeExecutorBase";
  }

  void HomeExplicitEmitter::
  supports_pre (IDL3SG::Home&)
  {
    os << ", ";
  }

  void HomeExplicitEmitter::
  comma (IDL3SG::Home&)
  {
    os << ", ";
  }

  void HomeExplicitEmitter::
  names_pre (IDL3SG::Home&)
  {
    os << "{";
  }

  void HomeExplicitEmitter::
  names_post (IDL3SG::Home&)
  {
    os << "}";
  }

  void HomeExplicitEmitter::
  post (IDL3SG::Home&)
  {
    os << ";";
  }


  // HomeMainEmitter
  //
  HomeMainEmitter::
  HomeMainEmitter (Context& c, std::ostream& o)
      : HomeEmitter (c, o)
  {
  }

  void HomeMainEmitter::
  pre (IDL3SG::Home&)
  {
    os << "local interface ";
  }

  void HomeMainEmitter::
  name (IDL3SG::Home& h)
  {
    os << "CCM_" << h.name ();
  }

  // Both parts by simple name: they stand in the same scope.
  void HomeMainEmitter::
  inherits (IDL3SG::Home& h)
  {
    // The base home is not named here, since it comes in through the explicit part. H gives CCM_H
    // : CCM_HExplicit, CCM_HImplicit.
    os << " : "
          "CCM_" << h.name () << "Explicit, "
          "CCM_" << h.name () << "Implicit";
  }

  void HomeMainEmitter::
  names (IDL3SG::Home&)
  {
    os << "{}";
  }

  void HomeMainEmitter::
  post (IDL3SG::Home&)
  {
    os << ";";
  }


  // ExplicitPortEmitter
  //
  ExplicitPortEmitter::
  ExplicitPortEmitter (Context& c, std::ostream& o)
      : AttributeEmitter (c, o)
  {
  }

  // The result type comes first, through the Belongs edge, hence the leading space. An operation f
  // with result T and no parameters gives T f ();
  void ExplicitPortEmitter::
  name (SG::Operation& o)
  {
    os << " " << o.name ();
  }

  void ExplicitPortEmitter::
  receives_pre (SG::Operation&)
  {
    os << " (";
  }

  void ExplicitPortEmitter::
  receives_post (SG::Operation&)
  {
    os << ")";
  }

  // Stands in for receives_pre and receives_post when there are no parameters; IDL needs the
  // parentheses all the same.
  void ExplicitPortEmitter::
  receives_none (SG::Operation&)
  {
    os << " ()";
  }

  void ExplicitPortEmitter::
  raises_pre (SG::Operation&)
  {
    os << " raises (";
  }

  void ExplicitPortEmitter::
  raises_post (SG::Operation&)
  {
    os << ")";
  }

  void ExplicitPortEmitter::
  comma (SG::Operation&)
  {
    os << ", ";
  }

  void ExplicitPortEmitter::
  post (SG::Operation&)
  {
    os << ";";
  }

  // The result is the same literal that create uses, whichever component the home manages.
  void ExplicitPortEmitter::
  returns (IDL3SG::HomeFactory&)
  {
    os << ENTERPRISE_COMPONENT << " ";
  }

  void ExplicitPortEmitter::
  name (IDL3SG::HomeFactory& f)
  {
    os << " " << f.name ();
  }

  void ExplicitPortEmitter::
  receives_pre (IDL3SG::HomeFactory&)
  {
    os << " (";
  }

  void ExplicitPortEmitter::
  receives_post (IDL3SG::HomeFactory&)
  {
    os << ")";
  }

  void ExplicitPortEmitter::
  receives_none (IDL3SG::HomeFactory&)
  {
    os << " ()";
  }

  void ExplicitPortEmitter::
  raises_pre (IDL3SG::HomeFactory&)
  {
    os << " raises (";
  }

  void ExplicitPortEmitter::
  raises_post (IDL3SG::HomeFactory&)
  {
    os << ")";
  }

  void ExplicitPortEmitter::
  comma (IDL3SG::HomeFactory&)
  {
    os << ", ";
  }

  void ExplicitPortEmitter::
  post (IDL3SG::HomeFactory&)
  {
    os << ";";
  }

  // A fixed result, as for a factory. A finder g that takes a K named k and raises X gives the
  // literal, then g (in K k) raises (X);
  void ExplicitPortEmitter::
  returns (IDL3SG::HomeFinder&)
  {
    os << ENTERPRISE_COMPONENT << " ";
  }

  void ExplicitPortEmitter::
  name (IDL3SG::HomeFinder& f)
  {
    os << " " << f.name ();
  }

  void ExplicitPortEmitter::
  receives_pre (IDL3SG::HomeFinder&)
  {
    os << " (";
  }

  void ExplicitPortEmitter::
  receives_post (IDL3SG::HomeFinder&)
  {
    os << ")";
  }

  void ExplicitPortEmitter::
  receives_none (IDL3SG::HomeFinder&)
  {
    os << " ()";
  }

  void ExplicitPortEmitter::
  raises_pre (IDL3SG::HomeFinder&)
  {
    os << " raises (";
  }

  void ExplicitPortEmitter::
  raises_post (IDL3SG::HomeFinder&)
  {
    os << ")";
  }

  void ExplicitPortEmitter::
  comma (IDL3SG::HomeFinder&)
  {
    os << ", ";
  }

  void ExplicitPortEmitter::
  post (IDL3SG::HomeFinder&)
  {
    os << ";";
  }
}
