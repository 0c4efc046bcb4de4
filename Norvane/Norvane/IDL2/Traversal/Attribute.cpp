/*
 * Walks attribute nodes of the semantic graph in a fixed order: pre, the belongs edge, the name,
 * any raises lists, then post. Each step is a method of its own, so a derived traverser can
 * replace one and keep the rest. Steps that follow edges come in two forms: one takes the
 * dispatcher to use, the other falls back on edge_traverser.
 */
#include "Norvane/IDL2/Traversal/Attribute.hpp"

namespace Norvane
{
  namespace IDL2
  {
    namespace Traversal
    {
      // Attribute
      //
      void Attribute::
      traverse (SemanticGraph::Attribute& a)
      {
        pre (a);
        belongs (a);
        name (a);
        post (a);
      }

      void Attribute::
      belongs (SemanticGraph::Attribute& a, EdgeDispatcherBase& d)
      {
        // Hands the edge, not the type behind it, to the dispatcher; what happens to the type is
        // up to the traverser that receives the edge.
        d.traverse (a.belongs ());
      }

      void Attribute::
      belongs (SemanticGraph::Attribute& a)
      {
        belongs (a, edge_traverser ());
      }


      // ReadAttribute
      //
      void ReadAttribute::
      traverse (SemanticGraph::ReadAttribute& a)
      {
        // Repeats the steps of Attribute::traverse with its own node type instead of calling it,
        // so a step added there has to be added here too.
        pre (a);
        belongs (a);
        name (a);
        get_raises (a);
        post (a);
      }

      void ReadAttribute::
      belongs (SemanticGraph::ReadAttribute& a, EdgeDispatcherBase& d)
      {
        d.traverse (a.belongs ());
      }

      void ReadAttribute::
      belongs (SemanticGraph::ReadAttribute& a)
      {
        belongs (a, edge_traverser ());
      }

      void ReadAttribute::
      get_raises (SemanticGraph::ReadAttribute& a, EdgeDispatcherBase& d)
      {
        // This form visits the edges with the given dispatcher and calls none of the pre, comma,
        // post or none hooks, unlike the form below.
        iterate_and_traverse (a.get_raises_begin (), a.get_raises_end (), d);
      }

      void ReadAttribute::
      get_raises (SemanticGraph::ReadAttribute& a)
      {
        // The lambdas defer the hooks, so walk_list decides which of them run and when. They
        // capture by reference and hold just for this call.
        walk_list (a.get_raises_begin (), a.get_raises_end (), edge_traverser (),
                   [&] { get_raises_pre (a); },
                   [&] { comma (a); },
                   [&] { get_raises_post (a); },
                   [&] { get_raises_none (a); });
      }


      // ReadWriteAttribute
      //
      void ReadWriteAttribute::
      traverse (SemanticGraph::ReadWriteAttribute& a)
      {
        pre (a);
        belongs (a);
        name (a);
        // The get list comes before the set list, and output written during the walk follows that
        // order.
        get_raises (a);
        set_raises (a);
        post (a);
      }

      void ReadWriteAttribute::
      belongs (SemanticGraph::ReadWriteAttribute& a, EdgeDispatcherBase& d)
      {
        d.traverse (a.belongs ());
      }

      void ReadWriteAttribute::
      belongs (SemanticGraph::ReadWriteAttribute& a)
      {
        belongs (a, edge_traverser ());
      }

      void ReadWriteAttribute::
      get_raises (SemanticGraph::ReadWriteAttribute& a, EdgeDispatcherBase& d)
      {
        iterate_and_traverse (a.get_raises_begin (), a.get_raises_end (), d);
      }

      void ReadWriteAttribute::
      get_raises (SemanticGraph::ReadWriteAttribute& a)
      {
        walk_list (a.get_raises_begin (), a.get_raises_end (), edge_traverser (),
                   [&] { get_raises_pre (a); },
                   [&] { comma (a); },
                   [&] { get_raises_post (a); },
                   [&] { get_raises_none (a); });
      }

      void ReadWriteAttribute::
      set_raises (SemanticGraph::ReadWriteAttribute& a, EdgeDispatcherBase& d)
      {
        iterate_and_traverse (a.set_raises_begin (), a.set_raises_end (), d);
      }

      void ReadWriteAttribute::
      set_raises (SemanticGraph::ReadWriteAttribute& a)
      {
        // The comma hook is the same one that the get list uses, so an override can't tell from
        // its argument which list it is in; the other three hooks are separate for each list.
        walk_list (a.set_raises_begin (), a.set_raises_end (), edge_traverser (),
                   [&] { set_raises_pre (a); },
                   [&] { comma (a); },
                   [&] { set_raises_post (a); },
                   [&] { set_raises_none (a); });
      }
    }
  }
}
