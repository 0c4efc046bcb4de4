/*
 * Builds the basic nodes and edges of the semantic graph with their type records, and computes
 * scoped names and name lookups on it. Nodes keep pointers to attached edges and edges keep
 * pointers to their two ends, so a walk goes from node to edge to node. scoped_name () climbs
 * along the first naming of each node to an unnamed root; lookup () descends through the names in
 * a scope and crosses to the scopes it extends. An edge's ends must be set before a walk reaches
 * it.
 */
#include "Norvane/IDL2/SemanticGraph/Elements.hpp"

#include "Norvane/CompilerElements/Cast.hpp"
#include "Norvane/IDL2/SemanticGraph/Scratch.hpp"

namespace Norvane
{
  namespace IDL2
  {
    namespace SemanticGraph
    {
      using Utility::Introspection::Access;
      using Utility::Introspection::TypeInfo;

      namespace
      {
        TypeInfo
        node_init_ ()
        {
          // Node and Edge are the roots of the two record trees and list no base; the other
          // records in this file lead back to one of them.
          TypeInfo ti (typeid (Node));
          return ti;
        }

        // The records below depend on their order: static_type_info () hands out a reference to
        // one of these objects, and add_base () is called with it while the next record is being
        // built. A new record belongs below the records of its bases.
        TypeInfo node_ (node_init_ ());

        TypeInfo
        edge_init_ ()
        {
          TypeInfo ti (typeid (Edge));
          return ti;
        }

        TypeInfo edge_ (edge_init_ ());

        TypeInfo
        nameable_init_ ()
        {
          TypeInfo ti (typeid (Nameable));
          ti.add_base (Access::PUBLIC, true, Node::static_type_info ());
          return ti;
        }

        TypeInfo nameable_ (nameable_init_ ());

        TypeInfo
        scope_init_ ()
        {
          TypeInfo ti (typeid (Scope));
          ti.add_base (Access::PUBLIC, true, Nameable::static_type_info ());
          return ti;
        }

        TypeInfo scope_ (scope_init_ ());

        TypeInfo
        type_init_ ()
        {
          TypeInfo ti (typeid (Type));
          ti.add_base (Access::PUBLIC, true, Nameable::static_type_info ());
          return ti;
        }

        TypeInfo type_ (type_init_ ());

        TypeInfo
        instance_init_ ()
        {
          TypeInfo ti (typeid (Instance));
          ti.add_base (Access::PUBLIC, true, Node::static_type_info ());
          return ti;
        }

        TypeInfo instance_ (instance_init_ ());

        TypeInfo
        container_init_ ()
        {
          TypeInfo ti (typeid (Container));
          ti.add_base (Access::PUBLIC, true, Node::static_type_info ());
          return ti;
        }

        TypeInfo container_ (container_init_ ());

        TypeInfo
        type_template_specialization_init_ ()
        {
          TypeInfo ti (typeid (TypeTemplateSpecialization));
          ti.add_base (Access::PUBLIC, true, Type::static_type_info ());
          return ti;
        }

        TypeInfo type_template_specialization_ (
          type_template_specialization_init_ ());

        TypeInfo
        names_init_ ()
        {
          TypeInfo ti (typeid (Names));
          ti.add_base (Access::PUBLIC, true, Edge::static_type_info ());
          return ti;
        }

        TypeInfo names_ (names_init_ ());

        TypeInfo
        defines_init_ ()
        {
          TypeInfo ti (typeid (Defines));
          ti.add_base (Access::PUBLIC, true, Names::static_type_info ());
          return ti;
        }

        TypeInfo defines_ (defines_init_ ());

        TypeInfo
        mentions_init_ ()
        {
          TypeInfo ti (typeid (Mentions));
          ti.add_base (Access::PUBLIC, true, Names::static_type_info ());
          return ti;
        }

        TypeInfo mentions_ (mentions_init_ ());

        TypeInfo
        aliases_init_ ()
        {
          TypeInfo ti (typeid (Aliases));
          ti.add_base (Access::PUBLIC, true, Names::static_type_info ());
          return ti;
        }

        TypeInfo aliases_ (aliases_init_ ());

        TypeInfo
        extends_init_ ()
        {
          TypeInfo ti (typeid (Extends));
          ti.add_base (Access::PUBLIC, true, Edge::static_type_info ());
          return ti;
        }

        TypeInfo extends_ (extends_init_ ());

        TypeInfo
        belongs_init_ ()
        {
          TypeInfo ti (typeid (Belongs));
          ti.add_base (Access::PUBLIC, true, Edge::static_type_info ());
          return ti;
        }

        TypeInfo belongs_ (belongs_init_ ());

        TypeInfo
        is_a_init_ ()
        {
          TypeInfo ti (typeid (IsA));
          ti.add_base (Access::PUBLIC, true, Edge::static_type_info ());
          return ti;
        }

        TypeInfo is_a_ (is_a_init_ ());

        TypeInfo
        inherits_init_ ()
        {
          TypeInfo ti (typeid (Inherits));
          ti.add_base (Access::PUBLIC, true, IsA::static_type_info ());
          return ti;
        }

        TypeInfo inherits_ (inherits_init_ ());

        TypeInfo
        contains_init_ ()
        {
          TypeInfo ti (typeid (Contains));
          ti.add_base (Access::PUBLIC, true, Edge::static_type_info ());
          return ti;
        }

        TypeInfo contains_ (contains_init_ ());

        TypeInfo
        specialized_init_ ()
        {
          TypeInfo ti (typeid (Specialized));
          ti.add_base (Access::PUBLIC, true, Edge::static_type_info ());
          return ti;
        }

        TypeInfo specialized_ (specialized_init_ ());
      }


      // Node
      //
      TypeInfo const& Node::
      static_type_info ()
      {
        return node_;
      }

      Node::
      Node ()
      {
        // Constructors of derived classes make the same call later with their own record, so the
        // last one to run, the most derived, decides what the element reports.
        type_info (static_type_info ());
      }

      Node::
      ~Node ()
      {
      }


      // Edge
      //
      TypeInfo const& Edge::
      static_type_info ()
      {
        return edge_;
      }

      Edge::
      Edge ()
      {
        type_info (static_type_info ());
      }

      Edge::
      ~Edge ()
      {
      }


      // Nameable
      //
      TypeInfo const& Nameable::
      static_type_info ()
      {
        return nameable_;
      }

      // Starts undefined and without names; edges attached later change both.
      Nameable::
      Nameable ()
          : defined_ (false)
      {
        type_info (static_type_info ());
      }

      Nameable::
      ~Nameable ()
      {
      }

      // Further namings do not change the answer: a node first named A and later aliased as B
      // still answers A. The order of attachment counts, not the kind of edge, so an alias
      // attached first would give the name.
      SimpleName Nameable::
      name () const
      {
        if (named_.empty ())
          throw NotAttached ("name of a node that no Names edge names");

        return named_.front ()->name ();
      }

      // For a node x named in N, with N named in M and M in a root whose own scoped name is R, the
      // climb collects x, N, M and the result is R::M::N::x.
      ScopedName Nameable::
      scoped_name () const
      {
        // The chain of first namings is as deep as the input nests scopes,
        // so it is climbed in a loop rather than by recursion. The climb
        // stops at the first node that nothing names (a root), whose own
        // scoped_name () starts the result. A chain that comes back on
        // itself is caught by a second pointer that waits at powers of two
        // (Brent), which needs no record of the nodes passed. The nodes
        // passed, innermost first, are kept on the stack while there are
        // few; their names are joined on the way back down.
        //
        std::size_t const inline_nodes = 16;

        // Left uninitialised on purpose of speed is not relied on: slots at or above count are not
        // read.
        Nameable const* nodes[inline_nodes];
        std::vector<Nameable const*> more;
        std::size_t count (0);

        // The waiting pointer starts on this node, so a node that is its own scope is caught on
        // the first step.
        Nameable const* n (this);
        Nameable const* mark (this);
        std::size_t steps (0), limit (1);

        while (!n->named_.empty ())
        {
          // Nodes 0 to 15 go into the array and node 16 becomes more[0], which is why the way back
          // subtracts inline_nodes.
          if (count < inline_nodes) nodes[count] = n;
          else more.push_back (n);
          ++count;

          n = &n->named_.front ()->scope ();

          // Tested before the mark is moved below; the other way round, n would equal the mark
          // each time it had just been moved.
          if (n == mark)
            throw NotAttached ("scoped name of a node that encloses itself");

          // With limits 1, 2, 4, 8 the mark comes to rest at steps 1, 3, 7 and 15. For two nodes A
          // and B that enclose each other, starting at A, the mark moves to B on step 1, step 2 is
          // back at A, and step 3 meets the mark at B and throws.
          if (++steps == limit)
          {
            mark = n;
            limit *= 2;
            steps = 0;
          }
        }

        // True just when the loop did not run. Without this test the virtual call below could come
        // back to this same function for the same node and recurse without end.
        if (n == this)
          throw NotAttached ("scoped name of a node that no Names edge names");

        // A virtual call: the root's class has to override scoped_name (), since the version here
        // throws for a node without a naming.
        std::string text (n->scoped_name ().str ());

        // The test comes before the decrement, so a count of 3 visits 2, 1, 0, outermost node
        // first, and the unsigned index does not wrap inside the body.
        for (std::size_t i (count); i-- > 0;)
        {
          Nameable const* node (i < inline_nodes
                                ? nodes[i]
                                : more[i - inline_nodes]);
          text += "::";
          text += node->name ().str ();
        }

        return ScopedName (ScopedName::Adopt (), text);
      }

      // Chosen when the edge's static type is Defines. The same edge passed as a Names reference
      // would take the other overload and leave defined_ as it was.
      void Nameable::
      add_edge_right (Defines& e)
      {
        defined_ = true;
        named_.push_back (&e);
      }

      // Leaves defined_ alone, so a mention attached after a definition does not undo it.
      void Nameable::
      add_edge_right (Names& e)
      {
        named_.push_back (&e);
      }


      // Scope
      //
      TypeInfo const& Scope::
      static_type_info ()
      {
        return scope_;
      }

      Scope::
      Scope ()
      {
        type_info (static_type_info ());
      }

      Scope::
      ~Scope ()
      {
      }

      // Keeps the result together with the root it was built from, and builds it again if that
      // root has been named since.
      ScopedName Scope::
      scoped_name () const
      {
        // Once the root gains a name, the stored text lacks the levels above it, so the stored
        // copy is passed over and replaced below.
        if (name_cache_ && name_cache_->top->named_.empty ())
          return name_cache_->name;

        // Runs before the climb below. It throws for an unnamed scope and for a chain that comes
        // back on itself, so that climb is sure to end and nothing is stored for such a scope.
        ScopedName name (Nameable::scoped_name ());

        // The top of the chain: the first node on it that nothing names.
        Nameable const* top (this);
        while (!top->named_.empty ()) top = &top->named_.front ()->scope ();

        name_cache_.reset (new NameCache {name, top});
        return name;
      }

      // The iterators point into the list kept for this one name, not into names_. Compare them
      // with each other, not with names_end (), and do not keep them while more edges are being
      // attached.
      Scope::NamesRange Scope::
      names (SimpleName const& name) const
      {
        NamesList const* l (name_map_.find (name));

        // Both ends come from the same list, so the range compares as empty.
        if (l == 0)
          return NamesRange (names_.end (), names_.end ());

        return NamesRange (l->begin (), l->end ());
      }

      void Scope::
      lookup (Name const& name, NameableSet& result) const
      {
        lookup (name.begin (), name.end (), result);
      }

      void Scope::
      lookup (Name::Iterator first,
              Name::Iterator end,
              NameableSet& result) const
      {
        // A work list instead of recursion: chains of bases and nested
        // scopes are as long as the input makes them. A scope is searched
        // for a given part at most once, which also ends cycles of Extends
        // edges.
        //
        // Plain, so that the lists' slots cost nothing to set up.
        struct Item
        {
          // A scope still to be searched and the index of the name part to look for in it. For
          // M::x, part 0 is M and part 1 is x.
          Scope const* scope;
          std::size_t part;

          bool
          operator== (Item const& o) const
          {
            return scope == o.scope && part == o.part;
          }

          // Orders by address and then by part, so the same scope may appear once for each part.
          bool
          operator< (Item const& o) const
          {
            return scope < o.scope || (scope == o.scope && part < o.part);
          }
        };

        std::size_t const parts (end - first);

        // The common question: one name, found in this scope or in a
        // scope that extends nothing. The answer of the walk below, without
        // its lists.
        if (parts == 1)
        {
          NamesList const* m (name_map_.find (*first));

          // A name found here hides the same name in the extended scopes: they are not searched.
          if (m != 0 && !m->empty ())
          {
            for (NamesIterator i (m->begin ()); i != m->end (); ++i)
              result.insert (&(*i)->named ());

            return;
          }

          // Without bases the walk could find nothing more. With bases it starts over at this
          // scope, misses again and moves on to them.
          if (extends_.empty ()) return;
        }

        Detail::InlineStack<Item, 16> work;
        Detail::InlineSet<Item, 16> seen;

        // For M::x the walk finds M in this scope, pushes the item of M with part 1, and there
        // finds x, which is the last part since 1 + 1 == 2.
        work.push (Item {this, 0});

        while (!work.empty ())
        {
          Item item (work.pop ());

          // If A extends B and B extends A, and neither has the name, A comes up a second time
          // with the same part and is dropped here. A base reached by two paths is likewise
          // searched once.
          if (!seen.insert (item)) continue;

          Scope const& s (*item.scope);
          std::size_t const k (item.part);

          NamesList const* m (s.name_map_.find (first[k]));

          // The step to the bases keeps the part number k, since the part is still unfound. It
          // applies to later parts as well: for M::x, the bases of M are searched when M itself
          // does not name x.
          if (m == 0 || m->empty ())
          {
            // Pushed in reverse so that bases are searched in order.
            for (ExtendsList::const_reverse_iterator i (s.extends_.rbegin ());
                 i != s.extends_.rend ();
                 ++i)
            {
              work.push (Item {&(*i)->extendee (), k});
            }

            continue;
          }

          NamesList const& edges (*m);

          if (k + 1 == parts)
          {
            // Several edges may name the same node, such as a mention and a definition; the set
            // keeps that node once.
            for (NamesIterator i (edges.begin ()); i != edges.end (); ++i)
              result.insert (&(*i)->named ());

            continue;
          }

          // Walked backwards because the last item pushed is the first popped, which gives the
          // scopes in order of attachment.
          for (NamesList::const_reverse_iterator i (edges.rbegin ());
               i != edges.rend ();
               ++i)
          {
            // A node that is not a scope cannot hold the next part and is passed over. The bases
            // are still not tried, because the name itself was found.
            if (Scope* inner =
                  CompilerElements::cached_cast<Scope> (&(*i)->named ()))
              work.push (Item {inner, k + 1});
          }
        }
      }

      // Starts from an empty set, which comes back empty when nothing is found. The other forms
      // add to a set the caller already has.
      NameableSet Scope::
      lookup (Name const& name) const
      {
        NameableSet result;
        lookup (name, result);
        return result;
      }

      // The edge goes into both structures: names_ gives the order of attachment, name_map_ serves
      // names () and lookup (). Leaving one out would make the walks and the searches disagree.
      // The name is read now, while the edge's ends are not touched.
      void Scope::
      add_edge_left (Names& e)
      {
        names_.push_back (&e);
        name_map_[e.name ()].push_back (&e);
      }

      // The order of these calls is the order in which lookup () tries the bases.
      void Scope::
      add_edge_left (Extends& e)
      {
        extends_.push_back (&e);
      }

      // Accepts the edge without recording it, so a scope cannot list the scopes that extend it.
      void Scope::
      add_edge_right (Extends&)
      {
      }


      // Type
      //
      TypeInfo const& Type::
      static_type_info ()
      {
        return type_;
      }

      Type::
      Type ()
      {
        type_info (static_type_info ());
      }

      Type::
      ~Type ()
      {
      }

      // Records the edge on the type's side, so that a type can list the instances that have it as
      // their type.
      void Type::
      add_edge_right (Belongs& e)
      {
        belongs_.push_back (&e);
      }

      // Not recorded: a type does not know which specializations use it as an argument.
      void Type::
      add_edge_right (Specialized&)
      {
      }


      // Instance
      //
      TypeInfo const& Instance::
      static_type_info ()
      {
        return instance_;
      }

      Instance::
      Instance ()
          : belongs_ (0)
      {
        type_info (static_type_info ());
      }

      Instance::
      ~Instance ()
      {
      }

      Belongs& Instance::
      belongs () const
      {
        if (belongs_ == 0)
          throw NotAttached ("type of an instance without a Belongs edge");

        return *belongs_;
      }

      // There is room for one edge, so a second call replaces the first.
      void Instance::
      add_edge_left (Belongs& e)
      {
        belongs_ = &e;
      }


      // Container
      //
      TypeInfo const& Container::
      static_type_info ()
      {
        return container_;
      }

      Container::
      Container ()
      {
        type_info (static_type_info ());
      }

      Container::
      ~Container ()
      {
      }

      void Container::
      add_edge_left (Contains& e)
      {
        contains_.push_back (&e);
      }


      // TypeTemplateSpecialization
      //
      TypeInfo const& TypeTemplateSpecialization::
      static_type_info ()
      {
        return type_template_specialization_;
      }

      TypeTemplateSpecialization::
      TypeTemplateSpecialization ()
          : specialized_ (0)
      {
        type_info (static_type_info ());
      }

      TypeTemplateSpecialization::
      ~TypeTemplateSpecialization ()
      {
      }

      // Throws rather than returning a reference made from a null pointer.
      Specialized& TypeTemplateSpecialization::
      specialized () const
      {
        if (specialized_ == 0)
          throw NotAttached (
            "argument of a specialization without a Specialized edge");

        return *specialized_;
      }

      // Like the Belongs edge of an instance, a later edge takes the place of the earlier one.
      void TypeTemplateSpecialization::
      add_edge_left (Specialized& e)
      {
        specialized_ = &e;
      }


      // Names
      //
      TypeInfo const& Names::
      static_type_info ()
      {
        return names_;
      }

      // The name is fixed here, while both ends are null until set_left () and set_right ().
      Names::
      Names (SimpleName const& name)
          : scope_ (0), named_ (0), name_ (name)
      {
        type_info (static_type_info ());
      }

      Names::
      ~Names ()
      {
      }


      // Defines
      //
      TypeInfo const& Defines::
      static_type_info ()
      {
        return defines_;
      }

      // Names is a virtual base without a default constructor, so the most derived class has to
      // pass it the name. A class derived from Defines must do so itself; the initialiser here is
      // then ignored.
      Defines::
      Defines (SimpleName const& name)
          : Names (name)
      {
        type_info (static_type_info ());
      }

      Defines::
      ~Defines ()
      {
      }


      // Mentions
      //
      TypeInfo const& Mentions::
      static_type_info ()
      {
        return mentions_;
      }

      Mentions::
      Mentions (SimpleName const& name)
          : Names (name)
      {
        type_info (static_type_info ());
      }

      Mentions::
      ~Mentions ()
      {
      }


      // Aliases
      //
      TypeInfo const& Aliases::
      static_type_info ()
      {
        return aliases_;
      }

      Aliases::
      Aliases (SimpleName const& name)
          : Names (name)
      {
        type_info (static_type_info ());
      }

      Aliases::
      ~Aliases ()
      {
      }


      // Extends
      //
      TypeInfo const& Extends::
      static_type_info ()
      {
        return extends_;
      }

      // Both ends have to be set before the edge is attached to a scope that will be searched,
      // because lookup () follows extendee ().
      Extends::
      Extends ()
          : extender_ (0), extendee_ (0)
      {
        type_info (static_type_info ());
      }

      Extends::
      ~Extends ()
      {
      }


      // Belongs
      //
      TypeInfo const& Belongs::
      static_type_info ()
      {
        return belongs_;
      }

      Belongs::
      Belongs ()
          : instance_ (0), type_ (0)
      {
        type_info (static_type_info ());
      }

      Belongs::
      ~Belongs ()
      {
      }


      // IsA
      //
      TypeInfo const& IsA::
      static_type_info ()
      {
        return is_a_;
      }

      IsA::
      IsA ()
          : subject_ (0), object_ (0)
      {
        type_info (static_type_info ());
      }

      IsA::
      ~IsA ()
      {
      }


      // Inherits
      //
      TypeInfo const& Inherits::
      static_type_info ()
      {
        return inherits_;
      }

      // The two ends live in the shared IsA base, which sets them to null.
      Inherits::
      Inherits ()
      {
        type_info (static_type_info ());
      }

      Inherits::
      ~Inherits ()
      {
      }


      // Supports (its record is built with the interface records)
      //
      Supports::
      Supports ()
      {
        type_info (static_type_info ());
      }

      Supports::
      ~Supports ()
      {
      }


      // Contains
      //
      TypeInfo const& Contains::
      static_type_info ()
      {
        return contains_;
      }

      // Sets both ends to null; they are filled in through set_left () and set_right ().
      Contains::
      Contains ()
          : container_ (0), element_ (0)
      {
        type_info (static_type_info ());
      }

      Contains::
      ~Contains ()
      {
      }


      // Specialized
      //
      TypeInfo const& Specialized::
      static_type_info ()
      {
        return specialized_;
      }

      Specialized::
      Specialized ()
          : specialization_ (0), argument_ (0)
      {
        type_info (static_type_info ());
      }

      Specialized::
      ~Specialized ()
      {
      }
    }
  }
}
