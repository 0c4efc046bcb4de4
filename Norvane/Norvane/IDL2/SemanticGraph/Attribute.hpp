/*
 * Models interface attributes as graph nodes, with the exceptions of reading and of writing tied
 * to them by separate edge kinds. A read-only attribute is a ReadAttribute alone; a writable one
 * joins both halves over one shared Attribute, so it has a single name and a single Belongs edge.
 * An edge is given its two ends with set_left () and set_right (), and is also attached to its
 * attribute with add_edge_left (), which makes it show up in that attribute's range.
 */
#ifndef NORVANE_IDL2_SEMANTIC_GRAPH_ATTRIBUTE_HPP
#define NORVANE_IDL2_SEMANTIC_GRAPH_ATTRIBUTE_HPP

#include <vector>

#include "Norvane/CompilerElements/Pool.hpp"
#include "Norvane/IDL2/SemanticGraph/Elements.hpp"
#include "Norvane/IDL2/SemanticGraph/Exception.hpp"

namespace Norvane
{
  namespace IDL2
  {
    namespace SemanticGraph
    {
      // Declared ahead because the edge classes hold pointers to attribute classes defined after
      // them.
      class ReadAttribute;
      class WriteAttribute;


      // Attribute: its type is its Belongs edge.
      //
      class Attribute : public virtual Nameable, public virtual Instance
      {
      public:
        static Utility::Introspection::TypeInfo const&
        static_type_info ();

        virtual
        ~Attribute ();

      protected:
        // Protected, so a plain Attribute cannot be created on its own, only as a base of another
        // class.
        Attribute ();
      };


      // GetRaises
      //
      class GetRaises : public virtual Edge
      {
      public:
        static Utility::Introspection::TypeInfo const&
        static_type_info ();

        GetRaises ();

        virtual
        ~GetRaises ();

        // Needs set_left () to have run: the pointer is null until then.
        ReadAttribute&
        attribute () const
        {
          return *attribute_;
        }

        Exception&
        exception () const
        {
          return *exception_;
        }

        // Changes the edge alone. The attribute does not list this edge until its own
        // add_edge_left () is called.
        void
        set_left (ReadAttribute& a)
        {
          attribute_ = &a;
        }

        void
        set_right (Exception& e)
        {
          exception_ = &e;
        }

      private:
        ReadAttribute* attribute_;
        Exception* exception_;
      };


      class ReadAttribute : public virtual Attribute
      {
      public:
        // Holds pointers and does not delete the edges; the order is that of attachment.
        typedef std::vector<GetRaises*,
                            CompilerElements::SmallAllocator<GetRaises*> >
        GetRaisesList;
        typedef GetRaisesList::const_iterator GetRaisesIterator;

      public:
        static Utility::Introspection::TypeInfo const&
        static_type_info ();

        ReadAttribute ();

        virtual
        ~ReadAttribute ();

        // Attaching another edge may move the list's storage, so an iterator should not be kept
        // across add_edge_left ().
        GetRaisesIterator
        get_raises_begin () const
        {
          return get_raises_.begin ();
        }

        GetRaisesIterator
        get_raises_end () const
        {
          return get_raises_.end ();
        }

        using Attribute::add_edge_left;

        // Declaring this overload would hide the inherited one that takes a Belongs edge; the
        // using declaration above keeps both callable.
        void
        add_edge_left (GetRaises& e);

      private:
        GetRaisesList get_raises_;
      };


      // SetRaises
      //
      class SetRaises : public virtual Edge
      {
      public:
        static Utility::Introspection::TypeInfo const&
        static_type_info ();

        SetRaises ();

        virtual
        ~SetRaises ();

        WriteAttribute&
        attribute () const
        {
          return *attribute_;
        }

        Exception&
        exception () const
        {
          return *exception_;
        }

        // Takes a WriteAttribute, so an attribute that can only be read is refused at compile
        // time.
        void
        set_left (WriteAttribute& a)
        {
          attribute_ = &a;
        }

        void
        set_right (Exception& e)
        {
          exception_ = &e;
        }

      private:
        WriteAttribute* attribute_;
        Exception* exception_;
      };


      // Exists only as a part of ReadWriteAttribute.
      class WriteAttribute : public virtual Attribute
      {
      public:
        typedef std::vector<SetRaises*,
                            CompilerElements::SmallAllocator<SetRaises*> >
        SetRaisesList;
        typedef SetRaisesList::const_iterator SetRaisesIterator;

      public:
        static Utility::Introspection::TypeInfo const&
        static_type_info ();

        virtual
        ~WriteAttribute ();

        // Covers the exceptions of writing alone. For a ReadWriteAttribute those of reading are in
        // the separate get_raises range.
        SetRaisesIterator
        set_raises_begin () const
        {
          return set_raises_.begin ();
        }

        SetRaisesIterator
        set_raises_end () const
        {
          return set_raises_.end ();
        }

        using Attribute::add_edge_left;

        void
        add_edge_left (SetRaises& e);

      protected:
        WriteAttribute ();

      private:
        SetRaisesList set_raises_;
      };


      // One name and one type, shared by both halves.
      class ReadWriteAttribute : public virtual ReadAttribute,
                                 public virtual WriteAttribute
      {
      public:
        static Utility::Introspection::TypeInfo const&
        static_type_info ();

        // As the most derived class, this one constructs the shared virtual bases itself.
        ReadWriteAttribute ();

        virtual
        ~ReadWriteAttribute ();

        using ReadAttribute::add_edge_left;
        using WriteAttribute::add_edge_left;
      };
    }
  }
}

#endif
