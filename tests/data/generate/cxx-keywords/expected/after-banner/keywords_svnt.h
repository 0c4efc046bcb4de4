/*
 * Declares the glue between CORBA requests and the executors behind a component, its facet and its
 * home. compl_Servant, the home, is parameterised with bitand_Servant, the component servant,
 * which is itself paired with bitand_Context. The servant offers the ports publicly, while the
 * context has the fields for connected peers and the push and lookup calls an executor uses. The
 * entry point with C linkage is createcompl_Servant, typed to return a plain PortableServer
 * servant. The _cxx_ prefix is the CORBA C++ mapping's escape for IDL names that are C++ keywords;
 * joined names such as connect_goto need no escape.
 */
#ifndef VANTO_GLUE_SESSION_KEYWORDS_SVNT_H
#define VANTO_GLUE_SESSION_KEYWORDS_SVNT_H

#include /**/ "kesto/pre.h"

#include "keywordsEC.h"

#if !defined (KESTO_LACKS_PRAGMA_ONCE)
# pragma once
#endif /* KESTO_LACKS_PRAGMA_ONCE */

#include "vanto/Container_Base.h"
#include "vanto/Context_Impl_T.h"
#include "vanto/Servant_Impl_T.h"
#include "vanto/Home_Servant_Impl_T.h"
#include "kesto/Active_Map_Manager_T.h"

namespace _cxx_delete
{
  namespace CIDL_static
  {
    // Facet servant, tied to one executor and one component context. T appears nowhere in the
    // class body, so the argument selects no behaviour; as with other templates, the member
    // definitions must be visible wherever the class is instantiated.
    template <typename T>
    class new_Servant_T
    : public virtual POA__cxx_delete::_cxx_new
    {
      public:
      // Both arguments end up against _var fields, which release their reference on destruction. A
      // _var that is given a bare _ptr takes ownership of it, so a reference that is merely
      // borrowed from the caller has to be duplicated before it is stored.
      new_Servant_T (
      ::_cxx_delete::CCM_new_ptr executor,
      ::Components::CCMContext_ptr ctx);

      virtual ~new_Servant_T (void);

      // The parameters follow the CORBA mapping for in, inout and out: the const reference is
      // read, the plain reference is read and written back, and the _out is filled by the callee.
      // No comma stands before the environment macro, because it must bring its own or expand to
      // nothing. The doubled parentheses let the exception list pass as a single macro argument.
      virtual ::_cxx_delete::_cxx_class
      _cxx_operator (
      const ::_cxx_delete::_cxx_class & _cxx_not,
      ::_cxx_delete::_cxx_class & _cxx_or,
      ::_cxx_delete::_cxx_class_out _cxx_and
      KESTO_ENV_ARG_DECL_WITH_DEFAULTS)
      KESTO_THROW_SPEC ((
      ::CORBA::SystemException,
      ::_cxx_delete::_cxx_throw));


      // Read half of an attribute. CORBA maps an attribute to two overloads of one name, told
      // apart by whether a value is passed.
      virtual ::CORBA::Long
      _cxx_this (
      KESTO_ENV_SINGLE_ARG_DECL_WITH_DEFAULTS)
      KESTO_THROW_SPEC ((CORBA::SystemException));


      // Write half of the attribute. The parameter has the method's own name and hides it, so
      // inside the body the plain name means the new value, not the accessor.
      virtual void
      _cxx_this (
      ::CORBA::Long _cxx_this
      KESTO_ENV_ARG_DECL_WITH_DEFAULTS)
      KESTO_THROW_SPEC ((CORBA::SystemException));


      // Has no overload that takes a value, unlike _cxx_this, so clients can fetch this result but
      // not set it.
      virtual ::_cxx_delete::_cxx_class
      _cxx_try (
      KESTO_ENV_SINGLE_ARG_DECL_WITH_DEFAULTS)
      KESTO_THROW_SPEC ((CORBA::SystemException));


      // Get component implementation.
      virtual CORBA::Object_ptr
      _get_component (
      KESTO_ENV_SINGLE_ARG_DECL_WITH_DEFAULTS)
      KESTO_THROW_SPEC ((CORBA::SystemException));


      protected:
      // Facet executor.
      ::_cxx_delete::CCM_new_var executor_;

      // Context object.
      ::Components::CCMContext_var ctx_;
    };

    // Fixes the template argument to int, so other code can use an ordinary class name for the
    // facet servant.
    typedef KEYWORDS_SVNT_Export new_Servant_T<int> new_Servant;
    // The context and the servant name each other: the context uses the servant as a template
    // argument, a friend and a constructor parameter, and the servant's base takes the context.
    // This forward declaration breaks that cycle, so only pointers and names of the servant may be
    // used until its definition below.
    class bitand_Servant;

    // Per-component state for the receptacles and event sources. Lookup and push calls are public,
    // whereas the calls that change connections are protected; the friend declaration is what lets
    // bitand_Servant reach those from its public methods of the same names.
    class KEYWORDS_SVNT_Export bitand_Context
      : public virtual VANTO::Context_Impl<
          ::_cxx_delete::CCM_bitand_Context,
          bitand_Servant,
          ::_cxx_delete::_cxx_bitand,
          ::_cxx_delete::_cxx_bitand_var
        >
    {
      public:
      // We will allow the servant glue code we generate to access our state.
      friend class bitand_Servant;

      /// Hack for VC6.
      typedef VANTO::Context_Impl<
          ::_cxx_delete::CCM_bitand_Context,
          bitand_Servant,
          ::_cxx_delete::_cxx_bitand,
          ::_cxx_delete::_cxx_bitand_var
        > ctx_svnt_base;

      // The servant comes in as a bare pointer, not a reference-counted _var, so passing it here
      // does not by itself keep the servant alive.
      bitand_Context (
      ::Components::CCMHome_ptr h,
      ::VANTO::Session_Container *c,
      bitand_Servant *sv);

      virtual ~bitand_Context (void);

      // Operations for _cxx_bitand receptacles and event sources,
      // defined in ::_cxx_delete::CCM_bitand_Context.

      virtual ::_cxx_delete::_cxx_new_ptr
      get_connection_goto (
      KESTO_ENV_SINGLE_ARG_DECL_WITH_DEFAULTS)
      KESTO_THROW_SPEC ((CORBA::SystemException));

      // Returned by pointer, which under the CORBA mapping makes the caller the owner of the
      // result; holding it in a _var releases it automatically.
      virtual ::_cxx_delete::_cxx_bitand::doConnections *
      get_connections_do (
      KESTO_ENV_SINGLE_ARG_DECL_WITH_DEFAULTS)
      KESTO_THROW_SPEC ((CORBA::SystemException));

      // Counterpart of the emitter port, which has one consumer field. Compare push_asm, whose
      // port has maps and can serve several subscribers with the same event type.
      virtual void
      push_auto (
      ::_cxx_delete::_cxx_xor *ev
      KESTO_ENV_ARG_DECL_WITH_DEFAULTS)
      KESTO_THROW_SPEC ((CORBA::SystemException));

      // Consumers of this port are spread over two maps, one typed and one generic, so a change to
      // delivery has to consider both.
      virtual void
      push_asm (
      ::_cxx_delete::_cxx_xor *ev
      KESTO_ENV_ARG_DECL_WITH_DEFAULTS)
      KESTO_THROW_SPEC ((CORBA::SystemException));

      // VANTO-specific.

      static bitand_Context *
      _narrow (
      ::Components::SessionContext_ptr p
      KESTO_ENV_ARG_DECL_WITH_DEFAULTS);

      protected:
      // Methods that manage this component's connections and consumers.

      virtual void
      connect_goto (
      ::_cxx_delete::_cxx_new_ptr
      KESTO_ENV_ARG_DECL_WITH_DEFAULTS)
      KESTO_THROW_SPEC ((
      ::CORBA::SystemException,
      ::Components::AlreadyConnected,
      ::Components::InvalidConnection));

      // Takes no cookie because the port has one connection at most, so there is nothing to choose
      // between. The former peer is handed back, and NoConnection is declared for an empty port.
      virtual ::_cxx_delete::_cxx_new_ptr
      disconnect_goto (
      KESTO_ENV_SINGLE_ARG_DECL_WITH_DEFAULTS)
      KESTO_THROW_SPEC ((
      ::CORBA::SystemException,
      ::Components::NoConnection));

      // The port accepts several peers, so the result is a cookie that identifies this connection;
      // the caller must keep it for disconnect_do. For the same reason the exception list has
      // ExceededConnectionLimit where connect_goto has AlreadyConnected.
      virtual ::Components::Cookie *
      connect_do (
      ::_cxx_delete::_cxx_new_ptr
      KESTO_ENV_ARG_DECL_WITH_DEFAULTS)
      KESTO_THROW_SPEC ((
      ::CORBA::SystemException,
      ::Components::ExceededConnectionLimit,
      ::Components::InvalidConnection));

      // The cookie must be one obtained from connect_do. A cookie that matches no connection is
      // covered by InvalidConnection, not by the NoConnection used for the simplex port.
      virtual ::_cxx_delete::_cxx_new_ptr
      disconnect_do (
      ::Components::Cookie * ck
      KESTO_ENV_ARG_DECL_WITH_DEFAULTS)
      KESTO_THROW_SPEC ((
      ::CORBA::SystemException,
      ::Components::InvalidConnection));

      // Fills a single slot, so a second consumer is a conflict (AlreadyConnected) and must wait
      // for disconnect_auto.
      virtual void
      connect_auto (
      ::_cxx_delete::xorConsumer_ptr c
      KESTO_ENV_ARG_DECL_WITH_DEFAULTS)
      KESTO_THROW_SPEC ((
      ::CORBA::SystemException,
      ::Components::AlreadyConnected));

      virtual ::_cxx_delete::xorConsumer_ptr
      disconnect_auto (
      KESTO_ENV_SINGLE_ARG_DECL_WITH_DEFAULTS)
      KESTO_THROW_SPEC ((
      ::CORBA::SystemException,
      ::Components::NoConnection));

      // Subscribing gives back a cookie, as connect_do does, since several consumers can be
      // registered at once.
      virtual ::Components::Cookie *
      subscribe_asm (
      ::_cxx_delete::xorConsumer_ptr c
      KESTO_ENV_ARG_DECL_WITH_DEFAULTS)
      KESTO_THROW_SPEC ((
      ::CORBA::SystemException,
      ::Components::ExceededConnectionLimit));

      // VANTO-specific.
      ::Components::Cookie *
      subscribe_asm_generic (
      ::Components::EventConsumerBase_ptr c
      KESTO_ENV_ARG_DECL_WITH_DEFAULTS)
      KESTO_THROW_SPEC ((
      ::CORBA::SystemException,
      ::Components::ExceededConnectionLimit));

      // The result is the typed consumer, which corresponds to the element type of
      // vanto_publishes_asm_map_; entries of the generic map have just the EventConsumerBase type.
      virtual ::_cxx_delete::xorConsumer_ptr
      unsubscribe_asm (
      ::Components::Cookie *ck
      KESTO_ENV_ARG_DECL_WITH_DEFAULTS)
      KESTO_THROW_SPEC ((
      ::CORBA::SystemException,
      ::Components::InvalidConnection));

      protected:
      // Simplex _cxx_goto connection.
      ::_cxx_delete::_cxx_new_var
      vanto_uses_goto_;

      // Multiplex _cxx_do connection.
      KESTO_Active_Map_Manager<
      ::_cxx_delete::_cxx_new_var>
      vanto_uses_do_;

      ::_cxx_delete::xorConsumer_var
      vanto_emits_auto_consumer_;

      // Subscribers known to be xorConsumer objects, which can be sent the typed event directly.
      // Being _var elements, they release their references when destroyed.
      KESTO_Active_Map_Manager<
      ::_cxx_delete::xorConsumer_var>
      vanto_publishes_asm_map_;

      // Subscribers known by the base consumer type alone, matching the parameter of
      // subscribe_asm_generic. They are kept apart because the typed push operation is not part of
      // that base interface.
      KESTO_Active_Map_Manager<
      ::Components::EventConsumerBase_var>
      vanto_publishes_asm_generic_map_;
    };

    // Servant for the component itself. Ports can be reached in two ways: through typed methods
    // such as connect_goto, or through generic ones such as connect, which take the port name as a
    // string. A new port therefore has to be added to both sets, and to the context if it stores
    // peers.
    class KEYWORDS_SVNT_Export bitand_Servant
      : public virtual VANTO::Servant_Impl<
          POA__cxx_delete::_cxx_bitand,
          ::_cxx_delete::CCM_bitand,
          ::_cxx_delete::CCM_bitand_var,
          bitand_Context
        >
    {
      public:
      /// Hack for VC6.
      typedef VANTO::Servant_Impl<
          POA__cxx_delete::_cxx_bitand,
          ::_cxx_delete::CCM_bitand,
          ::_cxx_delete::CCM_bitand_var,
          bitand_Context
        > comp_svnt_base;

      // Argument order matters when changing callers: the home reference and the home servant are
      // separate parameters, the first an object reference and the second a pointer to the local
      // implementation base.
      bitand_Servant (
      ::_cxx_delete::CCM_bitand_ptr executor,
      ::Components::CCMHome_ptr h,
      const char *ins_name,
      ::VANTO::Home_Servant_Impl_Base *hs,
      ::VANTO::Session_Container *c);

      virtual ~bitand_Servant (void);

      // The configuration arrives by const reference, so it can be read but not altered here.
      // Unlike the neighbouring operations, this one uses the environment macro without defaults
      // and declares no exception list.
      virtual void
      set_attributes (
      const ::Components::ConfigValues &descr
      KESTO_ENV_ARG_DECL);

      // Supported operations.

      virtual ::_cxx_delete::_cxx_class
      _cxx_operator (
      const ::_cxx_delete::_cxx_class & _cxx_not,
      ::_cxx_delete::_cxx_class & _cxx_or,
      ::_cxx_delete::_cxx_class_out _cxx_and
      KESTO_ENV_ARG_DECL_WITH_DEFAULTS)
      KESTO_THROW_SPEC ((
      ::CORBA::SystemException,
      ::_cxx_delete::_cxx_throw));

      virtual ::CORBA::Long
      _cxx_this (
      KESTO_ENV_SINGLE_ARG_DECL_WITH_DEFAULTS)
      KESTO_THROW_SPEC ((CORBA::SystemException));

      virtual void
      _cxx_this (
      ::CORBA::Long _cxx_this
      KESTO_ENV_ARG_DECL_WITH_DEFAULTS)
      KESTO_THROW_SPEC ((CORBA::SystemException));

      virtual ::_cxx_delete::_cxx_class
      _cxx_try (
      KESTO_ENV_SINGLE_ARG_DECL_WITH_DEFAULTS)
      KESTO_THROW_SPEC ((CORBA::SystemException));

      // Public port operations.

      virtual ::_cxx_delete::_cxx_new_ptr
      provide_virtual (
      KESTO_ENV_SINGLE_ARG_DECL_WITH_DEFAULTS)
      KESTO_THROW_SPEC ((CORBA::SystemException));

      // Public face of the context's protected method of the same name, with an identical
      // exception list; keep the two in step.
      virtual void
      connect_goto (
      ::_cxx_delete::_cxx_new_ptr c
      KESTO_ENV_ARG_DECL_WITH_DEFAULTS)
      KESTO_THROW_SPEC ((
      ::CORBA::SystemException,
      ::Components::AlreadyConnected,
      ::Components::InvalidConnection));

      virtual ::_cxx_delete::_cxx_new_ptr
      disconnect_goto (
      KESTO_ENV_SINGLE_ARG_DECL_WITH_DEFAULTS)
      KESTO_THROW_SPEC ((
      ::CORBA::SystemException,
      ::Components::NoConnection));

      virtual ::_cxx_delete::_cxx_new_ptr
      get_connection_goto (
      KESTO_ENV_SINGLE_ARG_DECL_WITH_DEFAULTS)
      KESTO_THROW_SPEC ((CORBA::SystemException));

      // The cookie passes back to the client, which needs it later both for disconnect_do and for
      // the generic disconnect.
      virtual ::Components::Cookie *
      connect_do (
      ::_cxx_delete::_cxx_new_ptr c
      KESTO_ENV_ARG_DECL_WITH_DEFAULTS)
      KESTO_THROW_SPEC ((
      ::CORBA::SystemException,
      ::Components::ExceededConnectionLimit,
      ::Components::InvalidConnection));

      virtual ::_cxx_delete::_cxx_new_ptr
      disconnect_do (
      ::Components::Cookie * ck
      KESTO_ENV_ARG_DECL_WITH_DEFAULTS)
      KESTO_THROW_SPEC ((
      ::CORBA::SystemException,
      ::Components::InvalidConnection));

      // As with the context's version, the caller owns the returned object.
      virtual ::_cxx_delete::_cxx_bitand::doConnections *
      get_connections_do (
      KESTO_ENV_SINGLE_ARG_DECL_WITH_DEFAULTS)
      KESTO_THROW_SPEC ((CORBA::SystemException));

      virtual void
      connect_auto (
      ::_cxx_delete::xorConsumer_ptr c
      KESTO_ENV_ARG_DECL_WITH_DEFAULTS)
      KESTO_THROW_SPEC ((
      ::CORBA::SystemException,
      ::Components::AlreadyConnected));

      virtual ::_cxx_delete::xorConsumer_ptr
      disconnect_auto (
      KESTO_ENV_SINGLE_ARG_DECL_WITH_DEFAULTS)
      KESTO_THROW_SPEC ((
      ::CORBA::SystemException,
      ::Components::NoConnection));

      // Typed route for a subscriber already known to be an xorConsumer; subscribe takes the base
      // type and a port name instead.
      virtual ::Components::Cookie *
      subscribe_asm (
      ::_cxx_delete::xorConsumer_ptr c
      KESTO_ENV_ARG_DECL_WITH_DEFAULTS)
      KESTO_THROW_SPEC ((
      ::CORBA::SystemException,
      ::Components::ExceededConnectionLimit));

      // VANTO-specific.
      ::Components::Cookie *
      subscribe_asm_generic (
      ::Components::EventConsumerBase_ptr c
      KESTO_ENV_ARG_DECL_WITH_DEFAULTS)
      KESTO_THROW_SPEC ((
      ::CORBA::SystemException,
      ::Components::ExceededConnectionLimit));

      virtual ::_cxx_delete::xorConsumer_ptr
      unsubscribe_asm (
      ::Components::Cookie *ck
      KESTO_ENV_ARG_DECL_WITH_DEFAULTS)
      KESTO_THROW_SPEC ((
      ::CORBA::SystemException,
      ::Components::InvalidConnection));

      // Servant class for the _cxx_register consumer.
      class KEYWORDS_SVNT_Export xorConsumer_register_Servant
      : public virtual POA__cxx_delete::xorConsumer
      {
        public:
        // Receives the executor and context directly, not the enclosing servant: a nested C++
        // class has no implicit link to an outer object.
        xorConsumer_register_Servant (
        ::_cxx_delete::CCM_bitand_ptr executor,
        ::_cxx_delete::CCM_bitand_Context_ptr c);

        virtual ~xorConsumer_register_Servant (void);

        // The argument is already the port's own event type, so no BadEventType is declared.
        // push_event accepts the base type, must find out whether the event fits, and can report
        // BadEventType.
        virtual void
        push_xor (
        ::_cxx_delete::_cxx_xor *evt
        KESTO_ENV_ARG_DECL_WITH_DEFAULTS)
        KESTO_THROW_SPEC ((CORBA::SystemException));

        // Inherited from ::Components::EventConsumerBase.
        virtual void
        push_event (::Components::EventBase *ev
        KESTO_ENV_ARG_DECL_WITH_DEFAULTS)
        KESTO_THROW_SPEC ((
        ::CORBA::SystemException,
        ::Components::BadEventType));

        // VANTO-specific in ::Components::EventConsumerBase.
        virtual CORBA::Boolean
        vanto_is_substitutable (
        const char *event_repo_id
        KESTO_ENV_ARG_DECL_WITH_DEFAULTS)
        KESTO_THROW_SPEC ((CORBA::SystemException));

        // Get component implementation.
        virtual CORBA::Object_ptr
        _get_component (
        KESTO_ENV_SINGLE_ARG_DECL_WITH_DEFAULTS)
        KESTO_THROW_SPEC ((CORBA::SystemException));

        protected:
        ::_cxx_delete::CCM_bitand_var
        executor_;

        ::_cxx_delete::CCM_bitand_Context_var
        ctx_;
      };

      // Typed accessor for the consumer port. The private get_consumer_register_i covers the same
      // port but returns the base consumer type.
      virtual ::_cxx_delete::xorConsumer_ptr
      get_consumer_register (
      KESTO_ENV_SINGLE_ARG_DECL_WITH_DEFAULTS)
      KESTO_THROW_SPEC ((CORBA::SystemException));

      // Component attribute operations.

      virtual ::CORBA::Long
      _cxx_volatile (
      KESTO_ENV_SINGLE_ARG_DECL_WITH_DEFAULTS)
      KESTO_THROW_SPEC ((CORBA::SystemException));

      // The parameter hides the accessor of the same name within the body.
      virtual void
      _cxx_volatile (
      ::CORBA::Long _cxx_volatile
      KESTO_ENV_ARG_DECL_WITH_DEFAULTS)
      KESTO_THROW_SPEC ((CORBA::SystemException));

      // Operations for Receptacles interface.

      virtual ::Components::Cookie *
      connect (
      const char *name,
      CORBA::Object_ptr connection
      KESTO_ENV_ARG_DECL_WITH_DEFAULTS)
      KESTO_THROW_SPEC ((
      ::CORBA::SystemException,
      ::Components::InvalidName,
      ::Components::InvalidConnection,
      ::Components::AlreadyConnected,
      ::Components::ExceededConnectionLimit));

      // The name decides how the cookie is treated: a simplex port such as goto has no need of
      // one, while a multiplex port such as do cannot pick a connection without it, hence
      // CookieRequired. InvalidName covers a string that matches no receptacle.
      virtual CORBA::Object_ptr
      disconnect (
      const char *name,
      ::Components::Cookie *ck
      KESTO_ENV_ARG_DECL_WITH_DEFAULTS)
      KESTO_THROW_SPEC ((
      ::CORBA::SystemException,
      ::Components::InvalidName,
      ::Components::InvalidConnection,
      ::Components::CookieRequired,
      ::Components::NoConnection));

      // Operations for Events interface.

      virtual ::Components::Cookie *
      subscribe (
      const char *publisher_name,
      ::Components::EventConsumerBase_ptr subscriber
      KESTO_ENV_ARG_DECL_WITH_DEFAULTS)
      KESTO_THROW_SPEC ((
      ::CORBA::SystemException,
      ::Components::InvalidName,
      ::Components::InvalidConnection,
      ::Components::ExceededConnectionLimit));

      // The subscriber comes back as the base consumer type, so a client that wants the typed
      // interface has to narrow it.
      virtual ::Components::EventConsumerBase_ptr
      unsubscribe (
      const char *publisher_name,
      ::Components::Cookie *ck
      KESTO_ENV_ARG_DECL_WITH_DEFAULTS)
      KESTO_THROW_SPEC ((
      ::CORBA::SystemException,
      ::Components::InvalidName,
      ::Components::InvalidConnection));

      // Generic form of connect_auto for emitters. It returns no cookie because an emitter has a
      // single consumer, and InvalidConnection allows for a base reference that is not of the
      // consumer type the port expects.
      virtual void
      connect_consumer (
      const char *emitter_name,
      ::Components::EventConsumerBase_ptr consumer
      KESTO_ENV_ARG_DECL_WITH_DEFAULTS)
      KESTO_THROW_SPEC ((
      ::CORBA::SystemException,
      ::Components::InvalidName,
      ::Components::AlreadyConnected,
      ::Components::InvalidConnection));

      // VANTO specific operations on the servant 
      CORBA::Object_ptr
      get_facet_executor (
      const char *name
      KESTO_ENV_ARG_DECL_WITH_DEFAULTS)
      KESTO_THROW_SPEC ((
      ::CORBA::SystemException));

      private:

      ::_cxx_delete::_cxx_new_var
      provide_virtual_;

      ::_cxx_delete::xorConsumer_var
      consumes_register_;

      // A bare pointer, unlike the _var fields above: assignment copies no text and destruction
      // frees none. The text must outlive the servant, or be a private copy that is released
      // explicitly.
      const char *ins_name_;

      private:

      // The port helpers declared after this return the base types Object_ptr and
      // EventConsumerBase_ptr, so facets and consumers of different types can be handled
      // uniformly.
      void
      populate_port_tables (
      KESTO_ENV_SINGLE_ARG_DECL_WITH_DEFAULTS)
      KESTO_THROW_SPEC ((CORBA::SystemException));

      ::CORBA::Object_ptr
      provide_virtual_i (
      KESTO_ENV_SINGLE_ARG_DECL_WITH_DEFAULTS)
      KESTO_THROW_SPEC ((CORBA::SystemException));

      ::Components::EventConsumerBase_ptr
      get_consumer_register_i (
      KESTO_ENV_SINGLE_ARG_DECL_WITH_DEFAULTS)
      KESTO_THROW_SPEC ((CORBA::SystemException));
    };

    // Servant for the home. The template arguments tie together the home's skeleton and executor
    // with the component's interface, executor and servant, so these types must be changed as one
    // set, here and in home_svnt_base.
    class KEYWORDS_SVNT_Export compl_Servant
      : public virtual VANTO::Home_Servant_Impl<
          POA__cxx_delete::_cxx_compl,
          ::_cxx_delete::CCM_compl,
          ::_cxx_delete::CCM_compl_var,
          ::_cxx_delete::_cxx_bitand,
          ::_cxx_delete::_cxx_bitand_var,
          ::_cxx_delete::CCM_bitand,
          ::_cxx_delete::CCM_bitand_var,
          bitand_Servant
        >
    {
      public:
      /// Hack for VC6.
      typedef VANTO::Home_Servant_Impl<
          POA__cxx_delete::_cxx_compl,
          ::_cxx_delete::CCM_compl,
          ::_cxx_delete::CCM_compl_var,
          ::_cxx_delete::_cxx_bitand,
          ::_cxx_delete::_cxx_bitand_var,
          ::_cxx_delete::CCM_bitand,
          ::_cxx_delete::CCM_bitand_var,
          bitand_Servant
        > home_svnt_base;

      // Expects the specific home executor type, whereas createcompl_Servant is given a
      // HomeExecutorBase_ptr, so a narrow is needed between the two.
      compl_Servant (
      ::_cxx_delete::CCM_compl_ptr exe,
      const char *ins_name,
      ::VANTO::Session_Container *c);

      virtual ~compl_Servant (void);

      // Home operations.

      // Home factory and finder operations.

      virtual ::_cxx_delete::_cxx_bitand_ptr
      _cxx_mutable (
      ::CORBA::Long _cxx_explicit
      KESTO_ENV_ARG_DECL_WITH_DEFAULTS)
      KESTO_THROW_SPEC ((CORBA::SystemException));

      // Attribute operations.
    };

    // C linkage leaves the name unmangled, so a loader can look it up by string in the shared
    // library. It also means the enclosing namespaces do not make the symbol unique: another
    // extern "C" function of this name would clash. Note that the container precedes the instance
    // name here, the reverse of the compl_Servant constructor.
    extern "C" KEYWORDS_SVNT_Export ::PortableServer::Servant
    createcompl_Servant (
    ::Components::HomeExecutorBase_ptr p,
    VANTO::Session_Container *c,
    const char *ins_name
    KESTO_ENV_ARG_DECL_WITH_DEFAULTS);
  }
}

#include /**/ "kesto/post.h"

#endif /* VANTO_GLUE_SESSION_KEYWORDS_SVNT_H */

