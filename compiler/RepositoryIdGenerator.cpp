/*
 * Walks a translation unit once, included files too, and stores a repository id in the context of
 * each interface, event type, home and component that the walk meets. The id is built from the
 * nearest type prefix and the scoped name, unless a typeid supplies it whole. Three visitors share
 * the work through marks left in the nodes' contexts: one handles typeid, one typeprefix, and one
 * fills in ids still absent. Because the marks are read as the walk goes on, the result depends on
 * declaration order. Conflicts go to a diagnostic stream whose error count decides the result.
 */
#include "RepositoryIdGenerator.hpp"

#include <string>

#include "Norvane/CompilerElements/Diagnostic.hpp"

#include "Norvane/CompilerElements/Cast.hpp"
#include "Norvane/IDL2/SemanticGraph/Elements.hpp"
#include "Norvane/IDL2/SemanticGraph/Interface.hpp"
#include "Norvane/IDL2/SemanticGraph/TypeId.hpp"
#include "Norvane/IDL3/SemanticGraph/Component.hpp"
#include "Norvane/IDL3/SemanticGraph/EventType.hpp"
#include "Norvane/IDL3/SemanticGraph/Home.hpp"

#include "Norvane/IDL2/Traversal/Elements.hpp"
#include "Norvane/IDL2/Traversal/Interface.hpp"
#include "Norvane/IDL2/Traversal/Module.hpp"
#include "Norvane/IDL2/Traversal/Scope.hpp"
#include "Norvane/IDL2/Traversal/Translation.hpp"
#include "Norvane/IDL2/Traversal/TypeId.hpp"
#include "Norvane/IDL3/Traversal/Component.hpp"
#include "Norvane/IDL3/Traversal/EventType.hpp"
#include "Norvane/IDL3/Traversal/Home.hpp"

#include "Literals.hpp"

namespace SG = Norvane::IDL2::SemanticGraph;
namespace Traversal = Norvane::IDL2::Traversal;
namespace IDL3SG = Norvane::IDL3::SemanticGraph;
namespace IDL3Traversal = Norvane::IDL3::Traversal;

namespace
{
  // Keys into a node's context. TYPE_ID and TYPE_PREFIX hold pointers to the declaring nodes, so a
  // get must name the same pointer type that was set; REPO_ID holds the id text.
  char const* const TYPE_ID = StringLiterals::STRS[30];
  char const* const TYPE_PREFIX = StringLiterals::STRS[31];
  char const* const REPO_ID = StringLiterals::STRS[32];

  // The scope whose Defines edge names n; null for a file scope and for a
  // node that is only mentioned.
  SG::Nameable*
  defined_in (SG::Nameable& n)
  {
    for (SG::Nameable::NamedIterator i (n.named_begin ());
         i != n.named_end ();
         ++i)
    {
      // A node can be named by several edges, and those that merely mention it are passed over, so
      // a prefix is inherited from the defining scope alone.
      if (Norvane::CompilerElements::cached_cast<SG::Defines> (*i))
        return &(*i)->scope ();
    }

    return 0;
  }

  void
  compute_new_repo_id (SG::Nameable& d)
  {
    std::string prefix;

    if (d.context ().count (TYPE_PREFIX))
    {
      prefix =
        d.context ().get<SG::TypePrefix*> (TYPE_PREFIX)->prefix ().literal ();
    }
    else
    {
      for (SG::Nameable* s (defined_in (d)); s != 0; s = defined_in (*s))
      {
        if (s->context ().count (TYPE_PREFIX))
        {
          prefix = s->context ().get<SG::TypePrefix*> (TYPE_PREFIX)
                     ->prefix ().literal ();
          break;
        }
      }
    }

    // The slash belongs to the prefix: without one the id must start with the path directly, as in
    // IDL:M/I:1.0.
    if (!prefix.empty ()) prefix += "/";

    // The path leaves out the empty root part; a file scope, which has no
    // other part, has an empty path.
    SG::ScopedName const scoped (d.scoped_name ());
    std::string path;

    // The parts joined with '/': no part holds a colon, so this is the
    // name with each "::" replaced, without building the name.
    for (SG::Name::Iterator i (scoped.begin () + 1); i != scoped.end (); ++i)
    {
      if (i != scoped.begin () + 1) path += '/';
      path += i->str ();
    }

    d.context ().set (REPO_ID, "IDL:" + prefix + path + ":1.0");
  }

  void
  compute_repo_id (SG::Nameable& d)
  {
    // The check keeps an id that a typeid or typeprefix has stored, and makes a second visit to
    // the same node harmless.
    if (!d.context ().count (REPO_ID)) compute_new_repo_id (d);
  }


  // Gives each declaration it meets its id, unless a typeid that stood
  // earlier has set one already.
  struct RepoIdGenerator
    : Traversal::InterfaceTemplate<SG::Interface>,
      IDL3Traversal::EventTypeTemplate<IDL3SG::EventType>,
      IDL3Traversal::Home,
      IDL3Traversal::Component
  {
    // This override and the three below do not go on to the node's contents, so the walk ends at
    // these declarations.
    virtual void
    traverse (SG::Interface& i)
    {
      compute_repo_id (i);
    }

    virtual void
    traverse (IDL3SG::EventType& e)
    {
      compute_repo_id (e);
    }

    virtual void
    traverse (IDL3SG::Home& h)
    {
      compute_repo_id (h);
    }

    virtual void
    traverse (IDL3SG::Component& c)
    {
      compute_repo_id (c);
    }
  };


  // Marks every node that a typeid names and stores the given id unchanged, without prefix or
  // version added.
  struct TypeIdLabelGenerator : Traversal::TypeId
  {
    TypeIdLabelGenerator (Diagnostic::Stream& dout, SG::TranslationUnit& tu)
        : dout_ (dout), tu_ (tu)
    {
    }

    virtual void
    traverse (SG::TypeId& t)
    {
      SG::ScopedName const name (t.declaration ());
      // One name can lead to several nodes, and each is marked. When the lookup finds none, the
      // loop does nothing and no error is reported.
      SG::NameableSet const decls (tu_.lookup (name));

      for (SG::NameableSet::const_iterator i (decls.begin ());
           i != decls.end ();
           ++i)
      {
        SG::Nameable& n (**i);

        // The mark alone is tested, not the text: a second typeid is an error even when it repeats
        // the same id, and the first one stays in force.
        if (n.context ().count (TYPE_ID))
        {
          Diagnostic::Error err ("???", 0);
          err << "repetition of typeid for " << name << " is illegal";
          dout_ << err;

          Diagnostic::Info inf ("???", 0);
          inf << "original typeid here";
          dout_ << inf;
        }
        else
        {
          n.context ().set (TYPE_ID, &t);
          // Overwrites an id computed earlier, so a typeid wins whether it stands before or after
          // the declaration or a typeprefix.
          n.context ().set (REPO_ID, t.id ().literal ());
        }
      }
    }

  private:
    Diagnostic::Stream& dout_;
    SG::TranslationUnit& tu_;
  };


  struct TypePrefixLabelGenerator : Traversal::TypePrefix
  {
    TypePrefixLabelGenerator (Diagnostic::Stream& dout,
                              SG::TranslationUnit& tu)
        : dout_ (dout), tu_ (tu)
    {
    }

    virtual void
    traverse (SG::TypePrefix& p)
    {
      SG::ScopedName const name (p.declaration ());
      SG::NameableSet const decls (tu_.lookup (name));

      for (SG::NameableSet::const_iterator i (decls.begin ());
           i != decls.end ();
           ++i)
      {
        SG::Nameable& n (**i);

        if (!n.context ().count (TYPE_PREFIX))
        {
          // Must come before the id is computed, since compute_new_repo_id reads the prefix back
          // from this context.
          n.context ().set (TYPE_PREFIX, &p);

          // An explicit typeid fixes the whole id; the prefix still holds
          // for the declarations inside.
          if (!n.context ().count (TYPE_ID)) compute_new_repo_id (n);
        }
        else
        {
          SG::TypePrefix* original (
            n.context ().get<SG::TypePrefix*> (TYPE_PREFIX));

          // Unlike a typeid, a prefix may be repeated with the same text; a different one is an
          // error and the first remains.
          if (original->prefix ().literal () != p.prefix ().literal ())
          {
            Diagnostic::Error err ("???", 0);
            err << "resetting type prefix for " << name << " is illegal";
            dout_ << err;

            Diagnostic::Info inf ("???", 0);
            inf << "original typeprefix here";
            dout_ << inf;
          }
        }
      }
    }

  private:
    Diagnostic::Stream& dout_;
    SG::TranslationUnit& tu_;
  };
}

bool RepositoryIdGenerator::
generate (SG::TranslationUnit& u)
{
  Diagnostic::Stream dout;

  TypeIdLabelGenerator type_id (dout, u);
  TypePrefixLabelGenerator type_prefix (dout, u);
  RepoIdGenerator repo_id;

  Traversal::TranslationUnit unit;
  Traversal::ContainsPrincipal contains_principal;
  Traversal::TranslationRegion region;
  Traversal::Includes includes;
  Traversal::ContainsRoot contains_root;
  Traversal::ScopeTemplate<SG::Root> root;
  Traversal::Defines defines;
  Traversal::Module module;

  // The traversers form a graph with two loops: includes leads back to region, for files that
  // include others, and module leads back to defines, for nested modules. All of them are locals
  // wired to one another, so they must outlive the traverse call.
  unit.edge_traverser (contains_principal);
  contains_principal.node_traverser (region);
  region.edge_traverser (includes);
  includes.node_traverser (region);
  region.edge_traverser (contains_root);
  contains_root.node_traverser (root);
  root.edge_traverser (defines);
  defines.node_traverser (module);
  defines.node_traverser (type_id);
  defines.node_traverser (type_prefix);
  defines.node_traverser (repo_id);
  module.edge_traverser (defines);

  unit.traverse (u);

  return dout.error_count () == 0;
}
