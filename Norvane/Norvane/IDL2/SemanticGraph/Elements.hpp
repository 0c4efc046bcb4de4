/*
 * Declares the base kinds of the semantic graph: nodes for things that have names, scopes, types,
 * instances and containers, and edges that relate two of them. Linking takes three steps: the edge
 * is told its left and right ends, the left node receives it through add_edge_left (), and the
 * right node through add_edge_right () where it has one. Overloads on the edge's type decide what
 * a node records. Inheritance is virtual throughout, so a class that is both a Scope and a Type
 * still has one Node and one list of namings.
 */
#ifndef NORVANE_IDL2_SEMANTIC_GRAPH_ELEMENTS_HPP
#define NORVANE_IDL2_SEMANTIC_GRAPH_ELEMENTS_HPP

#include <cstddef>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <set>
#include <utility>
#include <vector>

#include "Utility/ExH/Compound.hpp"
#include "Utility/ExH/Logic/DescriptiveException.hpp"

#include "Norvane/CompilerElements/Context.hpp"
#include "Norvane/CompilerElements/Introspection.hpp"
#include "Norvane/CompilerElements/Pool.hpp"

#include "Norvane/IDL2/SemanticGraph/Name.hpp"
#include "Norvane/IDL2/SemanticGraph/NameTable.hpp"

namespace Norvane
{
  namespace IDL2
  {
    namespace SemanticGraph
    {
      // Nodes hold pointers to edges and edges hold pointers to nodes, so both groups are declared
      // before either is defined.
      class Nameable;
      class Scope;
      class Type;
      class Instance;
      class Container;
      class TypeTemplateSpecialization;

      class Names;
      class Defines;
      class Extends;
      class Belongs;
      class Contains;
      class Specialized;

      // What lookup yields: each node once, in an order without meaning.
      // Lookups make and drop such sets for every name the input uses.
      typedef std::set<Nameable*,
                       std::less<Nameable*>,
                       CompilerElements::SmallAllocator<Nameable*> >
      NameableSet;

      // Asked for an edge that was never attached: the name of a node that
      // no Names edge names, the type of an instance without its Belongs
      // edge, the argument of a specialization without its Specialized edge.
      struct NotAttached_ {};
      // Joins the marker type with a descriptive exception, so the throw sites can pass a text
      // that says which edge was wanted.
      typedef
      Utility::ExH::Compound<NotAttached_,
                             Utility::ExH::Logic::DescriptiveException>
      NotAttached;


      // Node
      //
      // Elements live in the memory kept for small objects.
      class Node : public virtual Utility::Introspection::Object,
                   public CompilerElements::SmallObject
      {
      public:
        static Utility::Introspection::TypeInfo const&
        static_type_info ();

        virtual
        ~Node ();

        CompilerElements::Context&
        context ()
        {
          return context_;
        }

        CompilerElements::Context const&
        context () const
        {
          return context_;
        }

      protected:
        // Protected here and in the other node bases, so these classes serve as bases and are not
        // created alone.
        Node ();

      private:
        // Declared private to forbid copying. Edges refer to a node by its address, and a copy
        // would be a node that no edge leads to although it seemed to have edges itself.
        Node (Node const&);
        Node& operator= (Node const&);

      private:
        CompilerElements::Context context_;
      };


      // Edge
      //
      class Edge : public virtual Utility::Introspection::Object,
                   public CompilerElements::SmallObject
      {
      public:
        static Utility::Introspection::TypeInfo const&
        static_type_info ();

        virtual
        ~Edge ();

        CompilerElements::Context&
        context ()
        {
          return context_;
        }

        CompilerElements::Context const&
        context () const
        {
          return context_;
        }

      protected:
        Edge ();

      private:
        // An edge is likewise known by its address in the lists of the nodes it joins, so it is
        // not copied.
        Edge (Edge const&);
        Edge& operator= (Edge const&);

      private:
        CompilerElements::Context context_;
      };


      // Nameable
      //
      class Nameable : public virtual Node
      {
        // Scope::scoped_name () reads named_ of other nodes while it climbs to the root. Access to
        // its own base part would not be enough for that.
        friend class Scope;

      public:
        // Pointers to edges in order of attachment. The front one matters most, as it settles both
        // name () and the enclosing scope used by scoped_name ().
        typedef std::vector<Names*,
                            CompilerElements::SmallAllocator<Names*> >
        NamedList;
        typedef NamedList::const_iterator NamedIterator;

      public:
        static Utility::Introspection::TypeInfo const&
        static_type_info ();

        // From the first Names edge attached; throws NotAttached when no
        // edge names this node.
        virtual SimpleName
        name () const;

        // This version works the name out on each call and throws NotAttached for an unnamed node
        // or for a chain of scopes that encloses itself. The class of an unnamed root has to
        // override it.
        virtual ScopedName
        scoped_name () const;

        virtual
        ~Nameable ();

        NamedIterator
        named_begin () const
        {
          return named_.begin ();
        }

        NamedIterator
        named_end () const
        {
          return named_.end ();
        }

        // Stays false for a node that has been mentioned or aliased but not defined, and does not
        // go back to false once set.
        bool
        defined () const
        {
          return defined_;
        }

        // Overload resolution picks this one for a Defines edge, as it is a closer match than
        // Names. Pass the edge by its own type.
        void
        add_edge_right (Defines& e);

        // Mentions and Aliases: they name the node but do not define it.
        void
        add_edge_right (Names& e);

      protected:
        Nameable ();

      private:
        // Holds edges of the Names family whatever their kind, so it does not by itself tell a
        // definition from a mention.
        NamedList named_;
        bool defined_;
      };


      // Scope
      //
      class Scope : public virtual Nameable
      {
      public:
        typedef std::vector<Names*,
                            CompilerElements::SmallAllocator<Names*> >
        NamesList;
        typedef NamesList::const_iterator NamesIterator;
        typedef std::pair<NamesIterator, NamesIterator> NamesRange;

        typedef std::vector<Extends*,
                            CompilerElements::SmallAllocator<Extends*> >
        ExtendsList;
        typedef ExtendsList::const_iterator ExtendsIterator;

      public:
        static Utility::Introspection::TypeInfo const&
        static_type_info ();

        virtual
        ~Scope ();

        // As Nameable's; kept once made. The first namings of a chain never
        // change once attached, so the name stays right as long as the
        // scope at the top of the chain stays unnamed.
        virtual ScopedName
        scoped_name () const;

        // Walks the whole scope in order of attachment, with definitions, mentions and aliases
        // mixed and repeated names included.
        NamesIterator
        names_begin () const
        {
          return names_.begin ();
        }

        NamesIterator
        names_end () const
        {
          return names_.end ();
        }

        // The edges recorded under one name, in order of attachment; an
        // empty range when the name is not in this scope.
        NamesRange
        names (SimpleName const& name) const;

        // In order of attachment, which is also the order of search in lookup ().
        ExtendsIterator
        extends_begin () const
        {
          return extends_.begin ();
        }

        ExtendsIterator
        extends_end () const
        {
          return extends_.end ();
        }

        // Adds every node that the relative name denotes in this scope or,
        // for a first part this scope does not name, in the scopes it
        // extends. Removes nothing.
        void
        lookup (Name const& name, NameableSet& result) const;

        NameableSet
        lookup (Name const& name) const;

        // The same for the relative name that the parts [begin, end) of
        // another name make, without building it; the range is not empty.
        void
        lookup (Name::Iterator begin,
                Name::Iterator end,
                NameableSet& result) const;

        // Files the edge under the name it was built with. The edge's scope and named node must be
        // set before a lookup or a scoped name follows it.
        void
        add_edge_left (Names& e);

        void
        add_edge_left (Extends& e);

        using Nameable::add_edge_right;

        void
        add_edge_right (Extends& e);

      protected:
        Scope ();

      private:
        // Only ever searched by name, never walked: the Names list keeps
        // the order.
        typedef Detail::NameTable<NamesList> NameMap;

        // Consulted when a name is missing from this scope; a name found here ends the search on
        // this branch.
        ExtendsList extends_;
        NamesList names_;
        // Groups the same edges as names_ by their simple name. add_edge_left () keeps the two in
        // step and must remain the one place that fills them.
        NameMap name_map_;

        // A scoped name together with the condition under which it holds.
        struct NameCache
        {
          ScopedName name;
          // The unnamed node that the climb ended on. The stored name is used while this node has
          // no naming; the pointer does not own it, so the node must live as long as the scope is
          // asked for its name.
          Nameable const* top;
        };

        // Empty until the first successful scoped_name (). Mutable because that const method fills
        // it.
        mutable std::unique_ptr<NameCache> name_cache_;
      };


      // Type
      //
      class Type : public virtual Nameable
      {
      public:
        typedef std::vector<Belongs*,
                            CompilerElements::SmallAllocator<Belongs*> >
        BelongsList;
        typedef BelongsList::const_iterator BelongsIterator;

      public:
        static Utility::Introspection::TypeInfo const&
        static_type_info ();

        // Pure, so the concrete type decides when it counts as complete.
        virtual bool
        complete () const = 0;

        virtual
        ~Type ();

        // Lists the Belongs edges, not the instances; go through instance () to reach those.
        BelongsIterator
        belongs_begin () const
        {
          return belongs_.begin ();
        }

        BelongsIterator
        belongs_end () const
        {
          return belongs_.end ();
        }

        using Nameable::add_edge_right;

        void
        add_edge_right (Belongs& e);

        void
        add_edge_right (Specialized& e);

      protected:
        Type ();

      private:
        // Filled by add_edge_right () in order of attachment; the edges are not deleted with the
        // type.
        BelongsList belongs_;
      };


      // Instance
      //
      class Instance : public virtual Node
      {
      public:
        static Utility::Introspection::TypeInfo const&
        static_type_info ();

        virtual
        ~Instance ();

        // Throws NotAttached before the Belongs edge is attached.
        Belongs&
        belongs () const;

        void
        add_edge_left (Belongs& e);

      protected:
        Instance ();

      private:
        // Null until add_edge_left () runs; belongs () turns that state into an exception.
        Belongs* belongs_;
      };


      // Container
      //
      class Container : public virtual Node
      {
      public:
        typedef std::vector<Contains*,
                            CompilerElements::SmallAllocator<Contains*> >
        ContainsList;
        // Gives the contained elements in order of attachment, through the edges that hold them.
        typedef ContainsList::const_iterator ContainsIterator;

      public:
        static Utility::Introspection::TypeInfo const&
        static_type_info ();

        virtual
        ~Container ();

        ContainsIterator
        contains_begin () const
        {
          return contains_.begin ();
        }

        ContainsIterator
        contains_end () const
        {
          return contains_.end ();
        }

        void
        add_edge_left (Contains& e);

      protected:
        Container ();

      private:
        ContainsList contains_;
      };


      // TypeTemplateSpecialization
      //
      class TypeTemplateSpecialization : public virtual Type
      {
      public:
        static Utility::Introspection::TypeInfo const&
        static_type_info ();

        virtual
        ~TypeTemplateSpecialization ();

        // Throws NotAttached before the Specialized edge is attached.
        Specialized&
        specialized () const;

        void
        add_edge_left (Specialized& e);

      protected:
        TypeTemplateSpecialization ();

      private:
        // One edge at most, hence one argument; null until it is attached.
        Specialized* specialized_;
      };


      // Names
      //
      class Names : public virtual Edge
      {
      public:
        static Utility::Introspection::TypeInfo const&
        static_type_info ();

        virtual
        ~Names ();

        // Valid after set_left (). scoped_name () climbs through this reference, so the end has to
        // be in place before a name is asked for.
        Scope&
        scope () const
        {
          return *scope_;
        }

        Nameable&
        named () const
        {
          return *named_;
        }

        SimpleName const&
        name () const
        {
          return name_;
        }

        // Sets the edge's own pointer and nothing else; the scope learns of the edge through its
        // add_edge_left ().
        void
        set_left (Scope& s)
        {
          scope_ = &s;
        }

        void
        set_right (Nameable& n)
        {
          named_ = &n;
        }

      protected:
        Names (SimpleName const& name);

      private:
        Scope* scope_;
        Nameable* named_;
        // Kept by value and without a setter. Scope files the edge under this name when it is
        // attached, so a later change would leave it under the old key.
        SimpleName name_;
      };


      // The naming that also marks the node as defined when attached. It adds no data to Names;
      // its type is what selects the overload in Nameable.
      class Defines : public virtual Names
      {
      public:
        static Utility::Introspection::TypeInfo const&
        static_type_info ();

        Defines (SimpleName const& name);

        virtual
        ~Defines ();
      };


      // Names a node without defining it: attaching it goes through the general Names overload.
      class Mentions : public virtual Names
      {
      public:
        static Utility::Introspection::TypeInfo const&
        static_type_info ();

        Mentions (SimpleName const& name);

        virtual
        ~Mentions ();
      };


      class Aliases : public virtual Names
      {
      public:
        static Utility::Introspection::TypeInfo const&
        static_type_info ();

        Aliases (SimpleName const& name);

        virtual
        ~Aliases ();

        // Hides the version in Names that takes a Nameable, so code holding an Aliases can give it
        // nothing but a Type. The end itself is still stored by Names.
        void
        set_right (Type& t)
        {
          Names::set_right (t);
        }
      };


      // Extends
      //
      class Extends : public virtual Edge
      {
      public:
        static Utility::Introspection::TypeInfo const&
        static_type_info ();

        Extends ();

        virtual
        ~Extends ();

        // The left end, whose lookups fall through to the extendee. Needs set_left () first.
        Scope&
        extender () const
        {
          return *extender_;
        }

        Scope&
        extendee () const
        {
          return *extendee_;
        }

        void
        set_left (Scope& s)
        {
          extender_ = &s;
        }

        // Both setters take a Scope, so the compiler will not notice swapped ends; the right one
        // is the scope being extended.
        void
        set_right (Scope& s)
        {
          extendee_ = &s;
        }

      private:
        Scope* extender_;
        // The scope that lookup () goes to when the extender lacks a name.
        Scope* extendee_;
      };


      // Belongs
      //
      class Belongs : public virtual Edge
      {
      public:
        static Utility::Introspection::TypeInfo const&
        static_type_info ();

        Belongs ();

        virtual
        ~Belongs ();

        Instance&
        instance () const
        {
          return *instance_;
        }

        Type&
        type () const
        {
          return *type_;
        }

        // The instance must also receive the edge through add_edge_left (), or its belongs () goes
        // on throwing.
        void
        set_left (Instance& i)
        {
          instance_ = &i;
        }

        void
        set_right (Type& t)
        {
          type_ = &t;
        }

      private:
        Instance* instance_;
        Type* type_;
      };


      // IsA
      //
      class IsA : public virtual Edge
      {
      public:
        static Utility::Introspection::TypeInfo const&
        static_type_info ();

        // Derived edges read the ends through subject () and object () under names of their own.
        // The left end is the subject, the right end the object.
        virtual Type&
        subject () const
        {
          return *subject_;
        }

        virtual Type&
        object () const
        {
          return *object_;
        }

        virtual
        ~IsA ();

        void
        set_left (Type& t)
        {
          subject_ = &t;
        }

        void
        set_right (Type& t)
        {
          object_ = &t;
        }

      protected:
        // Protected, so this relation is created as one of its derived kinds.
        IsA ();

      private:
        Type* subject_;
        Type* object_;
      };


      // Keeps no ends of its own: the inheritor is the subject and the inheritee the object of the
      // shared IsA part, set with its set_left () and set_right ().
      class Inherits : public virtual IsA
      {
      public:
        static Utility::Introspection::TypeInfo const&
        static_type_info ();

        Inherits ();

        virtual Type&
        inheritor () const
        {
          return subject ();
        }

        virtual Type&
        inheritee () const
        {
          return object ();
        }

        virtual
        ~Inherits ();
      };


      // The same arrangement under other names: set_left () gives the supporter and set_right ()
      // the supportee.
      class Supports : public virtual IsA
      {
      public:
        static Utility::Introspection::TypeInfo const&
        static_type_info ();

        Supports ();

        virtual Type&
        supporter () const
        {
          return subject ();
        }

        virtual Type&
        supportee () const
        {
          return object ();
        }

        virtual
        ~Supports ();
      };


      // Contains
      //
      class Contains : public virtual Edge
      {
      public:
        static Utility::Introspection::TypeInfo const&
        static_type_info ();

        virtual
        ~Contains ();

        Container&
        container () const
        {
          return *container_;
        }

        // Typed as the most general node, so a caller that needs a particular kind has to cast.
        Node&
        element () const
        {
          return *element_;
        }

        void
        set_left (Container& c)
        {
          container_ = &c;
        }

        void
        set_right (Node& n)
        {
          element_ = &n;
        }

      protected:
        // Protected, so containment is expressed through derived edge classes.
        Contains ();

      private:
        Container* container_;
        Node* element_;
      };


      // Specialized
      //
      class Specialized : public virtual Edge
      {
      public:
        static Utility::Introspection::TypeInfo const&
        static_type_info ();

        Specialized ();

        virtual
        ~Specialized ();

        TypeTemplateSpecialization&
        specialization () const
        {
          return *specialization_;
        }

        // Valid after set_right (). The argument type keeps no record of this edge, so the link is
        // followed from the specialization to the argument.
        Type&
        argument () const
        {
          return *argument_;
        }

        void
        set_left (TypeTemplateSpecialization& s)
        {
          specialization_ = &s;
        }

        void
        set_right (Type& t)
        {
          argument_ = &t;
        }

      private:
        // Neither end is owned; both are null until the setters run.
        TypeTemplateSpecialization* specialization_;
        Type* argument_;
      };
    }
  }
}

#endif
