/*
 * Writes the include lines, module blocks and facet executors of the mapping while the semantic
 * graph is walked, and skips what the context has not collected. The emitters share the context's
 * interface map: a key means that the interface is collected, and a true flag that CCM_{I} has not
 * been written yet. Writing a forward declaration or an executor clears the flag, so the output
 * depends on the order in which the walk meets the nodes.
 */
#include "ExecutorMapping/Layout.hpp"

#include "Norvane/IDL3/SemanticGraph/Component.hpp"
#include "Norvane/IDL3/SemanticGraph/Home.hpp"

#include "Norvane/IDL3/Traversal/Component.hpp"
#include "Norvane/IDL3/Traversal/Home.hpp"

namespace SG = Norvane::IDL2::SemanticGraph;
namespace Traversal = Norvane::IDL2::Traversal;
namespace IDL3SG = Norvane::IDL3::SemanticGraph;
namespace IDL3Traversal = Norvane::IDL3::Traversal;
namespace CIDLSG = Norvane::CIDL::SemanticGraph;
namespace CIDLTraversal = Norvane::CIDL::Traversal;

namespace ExecutorMapping
{
  namespace
  {
    // Nodes are looked up by address, not by name. The overloads share one name so that
    // ModuleEmitter::Finder can call it for whichever node type it is given.
    bool
    collected (Context& ctx, CIDLSG::Composition& x)
    {
      return ctx.compositions.count (&x) != 0;
    }

    bool
    collected (Context& ctx, SG::UnconstrainedInterface& i)
    {
      return ctx.interfaces.count (&i) != 0;
    }

    bool
    collected (Context& ctx, IDL3SG::Component& c)
    {
      return ctx.components.count (&c) != 0;
    }

    bool
    collected (Context& ctx, IDL3SG::Home& h)
    {
      return ctx.homes.count (&h) != 0;
    }

    // Whether CCM_{I} is still to be written.
    bool
    pending (Context& ctx, SG::UnconstrainedInterface& i)
    {
      // Uses find and not operator[], which would insert a missing interface and so make it
      // collected.
      std::map<SG::UnconstrainedInterface*, bool>::const_iterator e (
        ctx.interfaces.find (&i));

      return e != ctx.interfaces.end () && e->second;
    }
  }


  // IncludesEmitter
  //
  IncludesEmitter::
  IncludesEmitter (Context& c, std::ostream& o)
      : ctx (c), os (o)
  {
  }

  void IncludesEmitter::
  traverse (SG::QuoteIncludes& e)
  {
    os << "#include \"" << e.file ().string () << "\"\n";
  }

  void IncludesEmitter::
  traverse (SG::BracketIncludes& e)
  {
    os << "#include <" << e.file ().string () << ">\n";
  }


  // ModuleEmitter
  //
  template <typename Base, typename N>
  class ModuleEmitter::Finder : public Base
  {
  public:
    Finder (Context& c, bool& flag)
        : ctx (c), flag_ (flag)
    {
    }

    virtual void
    traverse (N& n)
    {
      if (collected (ctx, n)) flag_ = true;
    }

  private:
    Context& ctx;
    bool& flag_;
  };

  class ModuleEmitter::InterfaceFwdFinder
    : public Traversal::InterfaceTemplate<SG::UnconstrainedInterface>
  {
  public:
    InterfaceFwdFinder (Context& c, bool& flag)
        : ctx (c), flag_ (flag)
    {
    }

    virtual void
    traverse (SG::UnconstrainedInterface& i)
    {
      // A definition counts as long as its interface is collected, a forward declaration only
      // while the flag in the context is still true.
      if (pending (ctx, i)) flag_ = true;
    }

  private:
    Context& ctx;
    bool& flag_;
  };

  ModuleEmitter::
  ModuleEmitter (Context& c, std::ostream& o)
      : ctx (c), os (o)
  {
  }

  void ModuleEmitter::
  traverse (SG::Module& m)
  {
    bool found (false);

    {
      // A separate set of traversers searches the module before anything is written, because a
      // heading cannot be taken back once it is in the stream.
      Traversal::Module module;
      Traversal::Defines defines;
      Traversal::Mentions mentions;

      Finder<CIDLTraversal::CompositionTemplate<CIDLSG::Composition>,
             CIDLSG::Composition> composition (ctx, found);
      Finder<Traversal::InterfaceTemplate<SG::UnconstrainedInterface>,
             SG::UnconstrainedInterface> interface (ctx, found);
      Finder<IDL3Traversal::Component, IDL3SG::Component> component (
        ctx, found);
      Finder<IDL3Traversal::Home, IDL3SG::Home> home (ctx, found);
      InterfaceFwdFinder interface_fwd (ctx, found);

      module.edge_traverser (defines);
      module.edge_traverser (mentions);

      // The module traverser is reached again through its own defines edge, which carries the
      // search to any depth: with a collected X in module B inside module A, the search from A
      // passes through B and raises the flag at X.
      defines.node_traverser (module);
      defines.node_traverser (composition);
      defines.node_traverser (interface);
      defines.node_traverser (component);
      defines.node_traverser (home);

      mentions.node_traverser (interface_fwd);

      module.traverse (m);
    }

    // Written at the moment it is reached, so a forward declaration whose
    // executor came earlier no longer counts.
    if (found) Traversal::Module::traverse (m);
  }

  void ModuleEmitter::
  pre (SG::Module&)
  {
    os << "module ";
  }

  void ModuleEmitter::
  name (SG::Module& m)
  {
    os << m.name ();
  }

  void ModuleEmitter::
  names_pre (SG::Module&)
  {
    os << "{";
  }

  void ModuleEmitter::
  names_post (SG::Module&)
  {
    os << "}";
  }

  void ModuleEmitter::
  post (SG::Module&)
  {
    os << ";";
  }


  // CompositionEmitter
  //
  CompositionEmitter::
  CompositionEmitter (Context& c, std::ostream& o)
      : ctx (c), os (o)
  {
  }

  void CompositionEmitter::
  traverse (CIDLSG::Composition& x)
  {
    if (collected (ctx, x))
      CIDLTraversal::CompositionTemplate<CIDLSG::Composition>::traverse (x);
  }

  void CompositionEmitter::
  pre (CIDLSG::Composition&)
  {
    os << "module ";
  }

  void CompositionEmitter::
  name (CIDLSG::Composition& x)
  {
    os << "CIDL_" << x.name ();
  }

  void CompositionEmitter::
  names_pre (CIDLSG::Composition&)
  {
    os << "{";
  }

  void CompositionEmitter::
  names_post (CIDLSG::Composition&)
  {
    os << "}";
  }

  void CompositionEmitter::
  post (CIDLSG::Composition&)
  {
    os << ";";
  }


  // InterfaceEmitter
  //
  InterfaceEmitter::
  InterfaceEmitter (Context& c, std::ostream& o)
      : ctx (c), os (o)
  {
  }

  void InterfaceEmitter::
  traverse (SG::UnconstrainedInterface& i)
  {
    if (!collected (ctx, i)) return;

    // The entry exists at this point, so this only clears the flag. Forward declarations met later
    // then write nothing.
    ctx.interfaces[&i] = false;

    Traversal::InterfaceTemplate<SG::UnconstrainedInterface>::traverse (i);
  }

  void InterfaceEmitter::
  pre (SG::UnconstrainedInterface&)
  {
    // IDL lets a local interface derive from an ordinary one, which the inherits hook relies on.
    // For an interface X the hooks together write "local interface CCM_X : X{};" before the filter
    // lays it out.
    os << "local interface ";
  }

  void InterfaceEmitter::
  name (SG::UnconstrainedInterface& i)
  {
    os << "CCM_" << i.name ();
  }

  // The executor derives from the interface itself, whose own bases it
  // inherits through it.
  void InterfaceEmitter::
  inherits (SG::UnconstrainedInterface& i)
  {
    os << " : " << i.name ();
  }

  void InterfaceEmitter::
  names_pre (SG::UnconstrainedInterface&)
  {
    os << "{";
  }

  void InterfaceEmitter::
  names_post (SG::UnconstrainedInterface&)
  {
    os << "}";
  }

  void InterfaceEmitter::
  post (SG::UnconstrainedInterface&)
  {
    os << ";";
  }


  // InterfaceFwdEmitter
  //
  InterfaceFwdEmitter::
  InterfaceFwdEmitter (Context& c, std::ostream& o)
      : ctx (c), os (o)
  {
  }

  void InterfaceFwdEmitter::
  traverse (SG::UnconstrainedInterface& i)
  {
    if (!pending (ctx, i)) return;

    // Two forward declarations of X followed by its definition give one forward declaration of
    // CCM_X and then the full executor: the second finds the flag cleared, while InterfaceEmitter
    // tests only whether X is collected.
    ctx.interfaces[&i] = false;

    os << "local interface CCM_" << i.name () << ";";
  }
}
