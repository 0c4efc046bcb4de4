/*
 * Stands in for the semantic actions of the IDL2, IDL3 and CIDL parsers and writes down what the
 * parser asks of them. The parser gets a construct's object from RecordingFactory and calls a
 * member on it; that member turns its arguments into text with CallLog::arg and hands one entry to
 * CallLog::record. The objects of a factory share its single log, so entries keep their order
 * across constructs. A test sets throw_on before the parse and reads the log and the accessor
 * counts after it.
 */
#ifndef PENDRIC_TESTS_PARSER_RECORDING_FACTORY_HPP
#define PENDRIC_TESTS_PARSER_RECORDING_FACTORY_HPP

#include <map>
#include <sstream>
#include <string>
#include <typeinfo>
#include <vector>

#include "Norvane/CIDL/SemanticAction/Factory.hpp"

namespace ParserTest
{
  using Norvane::IDL2::IdentifierPtr;
  using Norvane::IDL2::SimpleIdentifierPtr;
  using Norvane::IDL2::StringLiteralPtr;

  // The calls that the parser made, as "Interface.member(arg,...)" with
  // each token argument as its lexeme ("null" for a null pointer).
  class CallLog
  {
  public:
    // Has to be written out: the copy constructor declared below suppresses the implicit default
    // constructor.
    CallLog ()
    {
    }

    // The call with this text throws std::bad_cast, as a begin action does
    // for a name already declared as something else.
    std::string throw_on;

    // Entries in call order. A call that throws is listed too, because record appends before it
    // throws.
    std::vector<std::string> calls;

    // Takes the arguments that are not token pointers, which here are the direction of an
    // operation parameter and the category of a composition. Their text is whatever operator<<
    // prints for them, so expected entries depend on that operator.
    template <typename T>
    static std::string
    arg (T const& t)
    {
      std::ostringstream os;
      os << t;
      return os.str ();
    }

    // Chosen over the general template for token pointers, as the more specialized of the two. The
    // null test has to come first, since lexeme is called through the pointer. The lexeme is taken
    // unchanged: a string literal keeps its quotes, and a scoped name such as a::b stays in one
    // piece.
    template <typename X>
    static std::string
    arg (Utility::ReferenceCounting::StrictPtr<X> const& t)
    {
      return t.in () == 0 ? std::string ("null") : t->lexeme ();
    }

    // Compares the whole entry, arguments included. With throw_on set to "Module.begin(M)", a
    // module N passes, and a module M throws each time it is begun, not just the first time. An
    // empty throw_on turns the throwing off.
    void
    record (std::string const& call)
    {
      calls.push_back (call);
      if (!throw_on.empty () && call == throw_on) throw std::bad_cast ();
    }

  private:
    // Private and left undefined, so that passing a log by value fails to build instead of filling
    // a copy that the test does not read.
    CallLog (CallLog const&);
    CallLog& operator= (CallLog const&);
  };

  // Sets the pattern for the classes below: an entry is the construct, a dot, the member name and,
  // if there are arguments, their text in parentheses. A member without arguments gets no
  // parentheses, as in "Attribute.begin_ro". The expected strings in the tests repeat this text
  // exactly, so renaming an entry means changing them as well.
  class RecordingAttribute
      : public Norvane::IDL2::SemanticAction::Attribute
  {
  public:
    explicit
    RecordingAttribute (CallLog& log)
        : log_ (log)
    {
    }

    virtual void
    begin_ro ()
    {
      log_.record ("Attribute.begin_ro");
    }

    // begin_ro and begin_rw take no argument that could tell them apart, so the entry name alone
    // carries the difference.
    virtual void
    begin_rw ()
    {
      log_.record ("Attribute.begin_rw");
    }

    // No blank may be added around the parentheses or commas of an entry. The expected calls are
    // split on blanks by words, and an entry with a blank in it would match none of the pieces.
    virtual void
    type (IdentifierPtr const& a0)
    {
      log_.record ("Attribute.type("
                   + CallLog::arg (a0)
                   + ")");
    }

    // Takes a simple identifier where type takes any identifier: a type may be scoped, as in a::b,
    // but a declared name may not.
    virtual void
    name (SimpleIdentifierPtr const& a0)
    {
      log_.record ("Attribute.name("
                   + CallLog::arg (a0)
                   + ")");
    }

    // Passes one name per call. An entry therefore holds a single exception, and get_raises stays
    // distinct from set_raises by its entry name.
    virtual void
    get_raises (IdentifierPtr const& a0)
    {
      log_.record ("Attribute.get_raises("
                   + CallLog::arg (a0)
                   + ")");
    }

    virtual void
    set_raises (IdentifierPtr const& a0)
    {
      log_.record ("Attribute.set_raises("
                   + CallLog::arg (a0)
                   + ")");
    }

    virtual void
    end ()
    {
      log_.record ("Attribute.end");
    }

  private:
    // Refers to the log and does not own it, so the log has to outlive this object. The same holds
    // for log_ in the classes that follow.
    CallLog& log_;
  };

  // Keeps no names of its own. An enumerator that is passed twice is logged twice and not refused,
  // since checking for duplicates is no part of recording.
  class RecordingEnum
      : public Norvane::IDL2::SemanticAction::Enum
  {
  public:
    explicit
    RecordingEnum (CallLog& log)
        : log_ (log)
    {
    }

    virtual void
    begin (SimpleIdentifierPtr const& a0)
    {
      log_.record ("Enum.begin("
                   + CallLog::arg (a0)
                   + ")");
    }

    virtual void
    enumerator (SimpleIdentifierPtr const& a0)
    {
      log_.record ("Enum.enumerator("
                   + CallLog::arg (a0)
                   + ")");
    }

    virtual void
    end ()
    {
      log_.record ("Enum.end");
    }

  private:
    CallLog& log_;
  };

  // Has a scope pair besides begin and end, which makes the entry into and the exit from the body
  // visible in the log apart from the declaration itself.
  class RecordingException
      : public Norvane::IDL2::SemanticAction::Exception
  {
  public:
    explicit
    RecordingException (CallLog& log)
        : log_ (log)
    {
    }

    virtual void
    open_scope ()
    {
      log_.record ("Exception.open_scope");
    }

    virtual void
    close_scope ()
    {
      log_.record ("Exception.close_scope");
    }

    virtual void
    begin (SimpleIdentifierPtr const& a0)
    {
      log_.record ("Exception.begin("
                   + CallLog::arg (a0)
                   + ")");
    }

    virtual void
    end ()
    {
      log_.record ("Exception.end");
    }

  private:
    CallLog& log_;
  };

  // Logs the include and opens no file, so the included declarations leave no entries. Both forms
  // pass a string literal, and it is the member name, quote or bracket, that tells the test which
  // form was parsed.
  class RecordingInclude
      : public Norvane::IDL2::SemanticAction::Include
  {
  public:
    explicit
    RecordingInclude (CallLog& log)
        : log_ (log)
    {
    }

    virtual void
    quote (StringLiteralPtr const& a0)
    {
      log_.record ("Include.quote("
                   + CallLog::arg (a0)
                   + ")");
    }

    virtual void
    bracket (StringLiteralPtr const& a0)
    {
      log_.record ("Include.bracket("
                   + CallLog::arg (a0)
                   + ")");
    }

    virtual void
    end ()
    {
      log_.record ("Include.end");
    }

  private:
    CallLog& log_;
  };

  // Three kinds of interface, times definition or forward declaration, give six begin members. A
  // plain "interface I { };" with operations in it adds four entries of its own:
  // begin_unconstrained_def(I), open_scope, close_scope and end. The operations log theirs between
  // the two scope entries.
  class RecordingInterface
      : public Norvane::IDL2::SemanticAction::Interface
  {
  public:
    explicit
    RecordingInterface (CallLog& log)
        : log_ (log)
    {
    }

    virtual void
    open_scope ()
    {
      log_.record ("Interface.open_scope");
    }

    virtual void
    close_scope ()
    {
      log_.record ("Interface.close_scope");
    }

    virtual void
    begin_abstract_def (SimpleIdentifierPtr const& a0)
    {
      log_.record ("Interface.begin_abstract_def("
                   + CallLog::arg (a0)
                   + ")");
    }

    // A forward declaration has its own begin member, so the log shows the difference even before
    // any open_scope would appear.
    virtual void
    begin_abstract_fwd (SimpleIdentifierPtr const& a0)
    {
      log_.record ("Interface.begin_abstract_fwd("
                   + CallLog::arg (a0)
                   + ")");
    }

    virtual void
    begin_local_def (SimpleIdentifierPtr const& a0)
    {
      log_.record ("Interface.begin_local_def("
                   + CallLog::arg (a0)
                   + ")");
    }

    virtual void
    begin_local_fwd (SimpleIdentifierPtr const& a0)
    {
      log_.record ("Interface.begin_local_fwd("
                   + CallLog::arg (a0)
                   + ")");
    }

    virtual void
    begin_unconstrained_def (SimpleIdentifierPtr const& a0)
    {
      log_.record ("Interface.begin_unconstrained_def("
                   + CallLog::arg (a0)
                   + ")");
    }

    virtual void
    begin_unconstrained_fwd (SimpleIdentifierPtr const& a0)
    {
      log_.record ("Interface.begin_unconstrained_fwd("
                   + CallLog::arg (a0)
                   + ")");
    }

    // Takes any identifier, because a base may be named by a scoped name; the begin members take a
    // simple one, as they introduce the name.
    virtual void
    inherits (IdentifierPtr const& a0)
    {
      log_.record ("Interface.inherits("
                   + CallLog::arg (a0)
                   + ")");
    }

    virtual void
    end ()
    {
      log_.record ("Interface.end");
    }

  private:
    CallLog& log_;
  };

  // The entries do not say which construct the member belongs to; that follows from the entries
  // around them. For "struct S { long a; };" the three Member entries stand between
  // Struct.open_scope and Struct.close_scope.
  class RecordingMember
      : public Norvane::IDL2::SemanticAction::Member
  {
  public:
    explicit
    RecordingMember (CallLog& log)
        : log_ (log)
    {
    }

    // Built-in types come in through the same argument as user-defined ones, so "long a;" logs
    // "Member.type(long)".
    virtual void
    type (IdentifierPtr const& a0)
    {
      log_.record ("Member.type("
                   + CallLog::arg (a0)
                   + ")");
    }

    virtual void
    name (SimpleIdentifierPtr const& a0)
    {
      log_.record ("Member.name("
                   + CallLog::arg (a0)
                   + ")");
    }

    virtual void
    end ()
    {
      log_.record ("Member.end");
    }

  private:
    CallLog& log_;
  };

  // For "module M { native N; };" the log reads Module.begin(M), Module.open_scope,
  // Native.name(N), Native.end, Module.close_scope, Module.end. Nested modules repeat the pattern
  // inside the scope pair, so begins and ends can be counted to check that they balance.
  class RecordingModule
      : public Norvane::IDL2::SemanticAction::Module
  {
  public:
    explicit
    RecordingModule (CallLog& log)
        : log_ (log)
    {
    }

    virtual void
    open_scope ()
    {
      log_.record ("Module.open_scope");
    }

    // May also be reached through a pointer to the member of Scope, as the module handler is
    // given. The call is virtual, so the entry still says "Module.close_scope" and not the name of
    // the base.
    virtual void
    close_scope ()
    {
      log_.record ("Module.close_scope");
    }

    // If throw_on equals this entry, the exception leaves from here with the entry already
    // written, so a test can see both the failed begin and what the parser calls after it.
    virtual void
    begin (SimpleIdentifierPtr const& a0)
    {
      log_.record ("Module.begin("
                   + CallLog::arg (a0)
                   + ")");
    }

    virtual void
    end ()
    {
      log_.record ("Module.end");
    }

  private:
    CallLog& log_;
  };

  // Has no begin: name is the first entry of a declaration and end the second. Being that short, a
  // native serves the tests as a body for modules and as a sign that parsing went on after an
  // error.
  class RecordingNative
      : public Norvane::IDL2::SemanticAction::Native
  {
  public:
    explicit
    RecordingNative (CallLog& log)
        : log_ (log)
    {
    }

    virtual void
    name (SimpleIdentifierPtr const& a0)
    {
      log_.record ("Native.name("
                   + CallLog::arg (a0)
                   + ")");
    }

    virtual void
    end ()
    {
      log_.record ("Native.end");
    }

  private:
    CallLog& log_;
  };

  // Has neither begin nor end, so an operation is bounded by the entries around it. "void f (in
  // long a, in long b);" gives five entries: two_way, type(void), name(f) and two for the
  // parameters.
  class RecordingOperation
      : public Norvane::IDL2::SemanticAction::Operation
  {
  public:
    explicit
    RecordingOperation (CallLog& log)
        : log_ (log)
    {
    }

    virtual void
    one_way ()
    {
      log_.record ("Operation.one_way");
    }

    virtual void
    two_way ()
    {
      log_.record ("Operation.two_way");
    }

    virtual void
    type (IdentifierPtr const& a0)
    {
      log_.record ("Operation.type("
                   + CallLog::arg (a0)
                   + ")");
    }

    virtual void
    name (SimpleIdentifierPtr const& a0)
    {
      log_.record ("Operation.name("
                   + CallLog::arg (a0)
                   + ")");
    }

    // The direction goes through the general arg template and the other two through the token
    // overload. Their order in the entry is direction, type, name, joined by commas without
    // blanks.
    virtual void
    parameter (Norvane::IDL2::SemanticAction::Operation::Direction::Value a0,
               IdentifierPtr const& a1,
               SimpleIdentifierPtr const& a2)
    {
      log_.record ("Operation.parameter("
                   + CallLog::arg (a0)
                   + "," + CallLog::arg (a1)
                   + "," + CallLog::arg (a2)
                   + ")");
    }

    // A call without a raises clause leaves no entry here, so a test sees its absence as a missing
    // entry and not as an empty one.
    virtual void
    raises (IdentifierPtr const& a0)
    {
      log_.record ("Operation.raises("
                   + CallLog::arg (a0)
                   + ")");
    }

  private:
    CallLog& log_;
  };

  // "struct S { long a; };" gives seven entries, four from this class and three from Member. After
  // an error inside the body, close_scope and end are still expected once, which keeps the scope
  // calls paired for whoever implements the actions.
  class RecordingStruct
      : public Norvane::IDL2::SemanticAction::Struct
  {
  public:
    explicit
    RecordingStruct (CallLog& log)
        : log_ (log)
    {
    }

    virtual void
    open_scope ()
    {
      log_.record ("Struct.open_scope");
    }

    virtual void
    close_scope ()
    {
      log_.record ("Struct.close_scope");
    }

    virtual void
    begin_def (SimpleIdentifierPtr const& a0)
    {
      log_.record ("Struct.begin_def("
                   + CallLog::arg (a0)
                   + ")");
    }

    // Logs under a name other than begin_def, so that "struct S;" cannot be taken for a definition
    // whose scope calls went missing.
    virtual void
    begin_fwd (SimpleIdentifierPtr const& a0)
    {
      log_.record ("Struct.begin_fwd("
                   + CallLog::arg (a0)
                   + ")");
    }

    virtual void
    end ()
    {
      log_.record ("Struct.end");
    }

  private:
    CallLog& log_;
  };

  // Has four ways to begin, one for each form of the type that the parser tells apart. The
  // declared names follow as separate declarator entries, with the type named just in the begin
  // entry.
  class RecordingTypedef
      : public Norvane::IDL2::SemanticAction::Typedef
  {
  public:
    explicit
    RecordingTypedef (CallLog& log)
        : log_ (log)
    {
    }

    virtual void
    begin (IdentifierPtr const& a0)
    {
      log_.record ("Typedef.begin("
                   + CallLog::arg (a0)
                   + ")");
    }

    // Differs from begin in the entry name alone; the argument has the same class in both, so the
    // name is what shows that a sequence was parsed.
    virtual void
    begin_seq (IdentifierPtr const& a0)
    {
      log_.record ("Typedef.begin_seq("
                   + CallLog::arg (a0)
                   + ")");
    }

    // Takes no argument, so the bound of the string is not in the log. Two typedefs that differ
    // just in their bound give the same entries. The wide form below behaves alike.
    virtual void
    begin_bounded_string ()
    {
      log_.record ("Typedef.begin_bounded_string");
    }

    virtual void
    begin_bounded_wstring ()
    {
      log_.record ("Typedef.begin_bounded_wstring");
    }

    virtual void
    declarator (SimpleIdentifierPtr const& a0)
    {
      log_.record ("Typedef.declarator("
                   + CallLog::arg (a0)
                   + ")");
    }

    virtual void
    end ()
    {
      log_.record ("Typedef.end");
    }

  private:
    CallLog& log_;
  };

  // The literal keeps its quotes, so an identifier a::b with the literal "s" logs as
  // TypeId.begin(a::b,"s"). A literal with a blank inside would give an entry that words cannot
  // express, and its expected list has to be built in another way.
  class RecordingTypeId
      : public Norvane::IDL2::SemanticAction::TypeId
  {
  public:
    explicit
    RecordingTypeId (CallLog& log)
        : log_ (log)
    {
    }

    virtual void
    begin (IdentifierPtr const& a0, StringLiteralPtr const& a1)
    {
      log_.record ("TypeId.begin("
                   + CallLog::arg (a0)
                   + "," + CallLog::arg (a1)
                   + ")");
    }

    virtual void
    end ()
    {
      log_.record ("TypeId.end");
    }

  private:
    CallLog& log_;
  };

  // Has the same members and argument order as RecordingTypeId. The prefix of the entry is the
  // sole difference, and a test relies on it to see which of the two declarations was parsed.
  class RecordingTypePrefix
      : public Norvane::IDL2::SemanticAction::TypePrefix
  {
  public:
    explicit
    RecordingTypePrefix (CallLog& log)
        : log_ (log)
    {
    }

    virtual void
    begin (IdentifierPtr const& a0, StringLiteralPtr const& a1)
    {
      log_.record ("TypePrefix.begin("
                   + CallLog::arg (a0)
                   + "," + CallLog::arg (a1)
                   + ")");
    }

    virtual void
    end ()
    {
      log_.record ("TypePrefix.end");
    }

  private:
    CallLog& log_;
  };

  // Has its own member_type and member_name, where the members of a struct go to RecordingMember.
  // There is no member for case labels, so they leave no Union entry.
  class RecordingUnion
      : public Norvane::IDL2::SemanticAction::Union
  {
  public:
    explicit
    RecordingUnion (CallLog& log)
        : log_ (log)
    {
    }

    virtual void
    open_scope ()
    {
      log_.record ("Union.open_scope");
    }

    virtual void
    close_scope ()
    {
      log_.record ("Union.close_scope");
    }

    virtual void
    begin_def (SimpleIdentifierPtr const& a0)
    {
      log_.record ("Union.begin_def("
                   + CallLog::arg (a0)
                   + ")");
    }

    virtual void
    begin_fwd (SimpleIdentifierPtr const& a0)
    {
      log_.record ("Union.begin_fwd("
                   + CallLog::arg (a0)
                   + ")");
    }

    // Logged apart from member_type, so the type given for the union itself is not mistaken for
    // that of a member, even if both are long.
    virtual void
    type (IdentifierPtr const& a0)
    {
      log_.record ("Union.type("
                   + CallLog::arg (a0)
                   + ")");
    }

    virtual void
    member_type (IdentifierPtr const& a0)
    {
      log_.record ("Union.member_type("
                   + CallLog::arg (a0)
                   + ")");
    }

    virtual void
    member_name (SimpleIdentifierPtr const& a0)
    {
      log_.record ("Union.member_name("
                   + CallLog::arg (a0)
                   + ")");
    }

    virtual void
    end ()
    {
      log_.record ("Union.end");
    }

  private:
    CallLog& log_;
  };

  // Has the same shape as the interface recorder, but with two kinds, abstract and concrete, times
  // definition or forward declaration, and with supports next to inherits.
  class RecordingValueType
      : public Norvane::IDL2::SemanticAction::ValueType
  {
  public:
    explicit
    RecordingValueType (CallLog& log)
        : log_ (log)
    {
    }

    virtual void
    open_scope ()
    {
      log_.record ("ValueType.open_scope");
    }

    virtual void
    close_scope ()
    {
      log_.record ("ValueType.close_scope");
    }

    virtual void
    begin_abstract_def (SimpleIdentifierPtr const& a0)
    {
      log_.record ("ValueType.begin_abstract_def("
                   + CallLog::arg (a0)
                   + ")");
    }

    virtual void
    begin_abstract_fwd (SimpleIdentifierPtr const& a0)
    {
      log_.record ("ValueType.begin_abstract_fwd("
                   + CallLog::arg (a0)
                   + ")");
    }

    virtual void
    begin_concrete_def (SimpleIdentifierPtr const& a0)
    {
      log_.record ("ValueType.begin_concrete_def("
                   + CallLog::arg (a0)
                   + ")");
    }

    virtual void
    begin_concrete_fwd (SimpleIdentifierPtr const& a0)
    {
      log_.record ("ValueType.begin_concrete_fwd("
                   + CallLog::arg (a0)
                   + ")");
    }

    virtual void
    inherits (IdentifierPtr const& a0)
    {
      log_.record ("ValueType.inherits("
                   + CallLog::arg (a0)
                   + ")");
    }

    // Kept apart from inherits so that a name in the wrong clause shows up: ValueType.supports(A)
    // and ValueType.inherits(A) are different entries though the argument is the same.
    virtual void
    supports (IdentifierPtr const& a0)
    {
      log_.record ("ValueType.supports("
                   + CallLog::arg (a0)
                   + ")");
    }

    virtual void
    end ()
    {
      log_.record ("ValueType.end");
    }

  private:
    CallLog& log_;
  };

  // Has no begin and no end; name is what marks a new factory in the log, and the parameter and
  // raises entries carry no factory name of their own.
  class RecordingValueTypeFactory
      : public Norvane::IDL2::SemanticAction::ValueTypeFactory
  {
  public:
    explicit
    RecordingValueTypeFactory (CallLog& log)
        : log_ (log)
    {
    }

    virtual void
    name (SimpleIdentifierPtr const& a0)
    {
      log_.record ("ValueTypeFactory.name("
                   + CallLog::arg (a0)
                   + ")");
    }

    // Takes two arguments, not three: unlike Operation.parameter it is given no direction, so the
    // entry starts with the type, as in ValueTypeFactory.parameter(long,a).
    virtual void
    parameter (IdentifierPtr const& a0, SimpleIdentifierPtr const& a1)
    {
      log_.record ("ValueTypeFactory.parameter("
                   + CallLog::arg (a0)
                   + "," + CallLog::arg (a1)
                   + ")");
    }

    virtual void
    raises (IdentifierPtr const& a0)
    {
      log_.record ("ValueTypeFactory.raises("
                   + CallLog::arg (a0)
                   + ")");
    }

  private:
    CallLog& log_;
  };

  // The begin entry carries the access, private or public, and neither name nor type. Those follow
  // in entries of their own, as for a struct member.
  class RecordingValueTypeMember
      : public Norvane::IDL2::SemanticAction::ValueTypeMember
  {
  public:
    explicit
    RecordingValueTypeMember (CallLog& log)
        : log_ (log)
    {
    }

    virtual void
    begin_private ()
    {
      log_.record ("ValueTypeMember.begin_private");
    }

    virtual void
    begin_public ()
    {
      log_.record ("ValueTypeMember.begin_public");
    }

    virtual void
    type (IdentifierPtr const& a0)
    {
      log_.record ("ValueTypeMember.type("
                   + CallLog::arg (a0)
                   + ")");
    }

    virtual void
    name (SimpleIdentifierPtr const& a0)
    {
      log_.record ("ValueTypeMember.name("
                   + CallLog::arg (a0)
                   + ")");
    }

    virtual void
    end ()
    {
      log_.record ("ValueTypeMember.end");
    }

  private:
    CallLog& log_;
  };

  // Logs the component and its header. Its ports are recorded by the classes for provides, uses,
  // publishes, emits and consumes, which write to the same log, so their place relative to the
  // scope entries is kept.
  class RecordingComponent
      : public Norvane::IDL3::SemanticAction::Component
  {
  public:
    explicit
    RecordingComponent (CallLog& log)
        : log_ (log)
    {
    }

    virtual void
    open_scope ()
    {
      log_.record ("Component.open_scope");
    }

    virtual void
    close_scope ()
    {
      log_.record ("Component.close_scope");
    }

    virtual void
    begin_def (SimpleIdentifierPtr const& a0)
    {
      log_.record ("Component.begin_def("
                   + CallLog::arg (a0)
                   + ")");
    }

    virtual void
    begin_fwd (SimpleIdentifierPtr const& a0)
    {
      log_.record ("Component.begin_fwd("
                   + CallLog::arg (a0)
                   + ")");
    }

    virtual void
    inherits (IdentifierPtr const& a0)
    {
      log_.record ("Component.inherits("
                   + CallLog::arg (a0)
                   + ")");
    }

    virtual void
    supports (IdentifierPtr const& a0)
    {
      log_.record ("Component.supports("
                   + CallLog::arg (a0)
                   + ")");
    }

    virtual void
    end ()
    {
      log_.record ("Component.end");
    }

  private:
    CallLog& log_;
  };

  // A port is two entries, type and name, with no end to close it. Neither entry names the
  // component, which is known from the Component entries before them.
  class RecordingProvides
      : public Norvane::IDL3::SemanticAction::Provides
  {
  public:
    explicit
    RecordingProvides (CallLog& log)
        : log_ (log)
    {
    }

    virtual void
    type (IdentifierPtr const& a0)
    {
      log_.record ("Provides.type("
                   + CallLog::arg (a0)
                   + ")");
    }

    virtual void
    name (SimpleIdentifierPtr const& a0)
    {
      log_.record ("Provides.name("
                   + CallLog::arg (a0)
                   + ")");
    }

  private:
    CallLog& log_;
  };

  // Like a provides port, with one optional entry more.
  class RecordingUses
      : public Norvane::IDL3::SemanticAction::Uses
  {
  public:
    explicit
    RecordingUses (CallLog& log)
        : log_ (log)
    {
    }

    // Called for the multiple form and logged without an argument. A simple uses port is
    // recognized by the lack of this entry, so a test of that form has to list the complete calls
    // to notice a stray one.
    virtual void
    multiple ()
    {
      log_.record ("Uses.multiple");
    }

    virtual void
    type (IdentifierPtr const& a0)
    {
      log_.record ("Uses.type("
                   + CallLog::arg (a0)
                   + ")");
    }

    virtual void
    name (SimpleIdentifierPtr const& a0)
    {
      log_.record ("Uses.name("
                   + CallLog::arg (a0)
                   + ")");
    }

  private:
    CallLog& log_;
  };

  // Publishes, emits and consumes ports have the same two members. They remain three classes
  // because each derives from a different action interface, and because the entry prefix is what
  // shows which keyword led the parser here.
  class RecordingPublishes
      : public Norvane::IDL3::SemanticAction::Publishes
  {
  public:
    explicit
    RecordingPublishes (CallLog& log)
        : log_ (log)
    {
    }

    virtual void
    type (IdentifierPtr const& a0)
    {
      log_.record ("Publishes.type("
                   + CallLog::arg (a0)
                   + ")");
    }

    virtual void
    name (SimpleIdentifierPtr const& a0)
    {
      log_.record ("Publishes.name("
                   + CallLog::arg (a0)
                   + ")");
    }

  private:
    CallLog& log_;
  };

  class RecordingEmits
      : public Norvane::IDL3::SemanticAction::Emits
  {
  public:
    explicit
    RecordingEmits (CallLog& log)
        : log_ (log)
    {
    }

    virtual void
    type (IdentifierPtr const& a0)
    {
      log_.record ("Emits.type("
                   + CallLog::arg (a0)
                   + ")");
    }

    virtual void
    name (SimpleIdentifierPtr const& a0)
    {
      log_.record ("Emits.name("
                   + CallLog::arg (a0)
                   + ")");
    }

  private:
    CallLog& log_;
  };

  // A mix-up between the port rules would show in the prefix: "Consumes.type(E)" where
  // "Emits.type(E)" was expected, with the argument unchanged.
  class RecordingConsumes
      : public Norvane::IDL3::SemanticAction::Consumes
  {
  public:
    explicit
    RecordingConsumes (CallLog& log)
        : log_ (log)
    {
    }

    virtual void
    type (IdentifierPtr const& a0)
    {
      log_.record ("Consumes.type("
                   + CallLog::arg (a0)
                   + ")");
    }

    virtual void
    name (SimpleIdentifierPtr const& a0)
    {
      log_.record ("Consumes.name("
                   + CallLog::arg (a0)
                   + ")");
    }

  private:
    CallLog& log_;
  };

  // Mirrors the members of the value type recorder one for one under another prefix. A rule that
  // handed an event type to the value type actions would therefore give a log of the same length
  // and differ in the prefixes.
  class RecordingEventType
      : public Norvane::IDL3::SemanticAction::EventType
  {
  public:
    explicit
    RecordingEventType (CallLog& log)
        : log_ (log)
    {
    }

    virtual void
    open_scope ()
    {
      log_.record ("EventType.open_scope");
    }

    virtual void
    close_scope ()
    {
      log_.record ("EventType.close_scope");
    }

    virtual void
    begin_abstract_def (SimpleIdentifierPtr const& a0)
    {
      log_.record ("EventType.begin_abstract_def("
                   + CallLog::arg (a0)
                   + ")");
    }

    virtual void
    begin_abstract_fwd (SimpleIdentifierPtr const& a0)
    {
      log_.record ("EventType.begin_abstract_fwd("
                   + CallLog::arg (a0)
                   + ")");
    }

    virtual void
    begin_concrete_def (SimpleIdentifierPtr const& a0)
    {
      log_.record ("EventType.begin_concrete_def("
                   + CallLog::arg (a0)
                   + ")");
    }

    virtual void
    begin_concrete_fwd (SimpleIdentifierPtr const& a0)
    {
      log_.record ("EventType.begin_concrete_fwd("
                   + CallLog::arg (a0)
                   + ")");
    }

    virtual void
    inherits (IdentifierPtr const& a0)
    {
      log_.record ("EventType.inherits("
                   + CallLog::arg (a0)
                   + ")");
    }

    virtual void
    supports (IdentifierPtr const& a0)
    {
      log_.record ("EventType.supports("
                   + CallLog::arg (a0)
                   + ")");
    }

    virtual void
    end ()
    {
      log_.record ("EventType.end");
    }

  private:
    CallLog& log_;
  };

  // Takes the same calls as the value type factory, without a direction for parameters, but
  // reaches the parser through an accessor of its own.
  class RecordingEventTypeFactory
      : public Norvane::IDL3::SemanticAction::EventTypeFactory
  {
  public:
    explicit
    RecordingEventTypeFactory (CallLog& log)
        : log_ (log)
    {
    }

    virtual void
    name (SimpleIdentifierPtr const& a0)
    {
      log_.record ("EventTypeFactory.name("
                   + CallLog::arg (a0)
                   + ")");
    }

    virtual void
    parameter (IdentifierPtr const& a0, SimpleIdentifierPtr const& a1)
    {
      log_.record ("EventTypeFactory.parameter("
                   + CallLog::arg (a0)
                   + "," + CallLog::arg (a1)
                   + ")");
    }

    virtual void
    raises (IdentifierPtr const& a0)
    {
      log_.record ("EventTypeFactory.raises("
                   + CallLog::arg (a0)
                   + ")");
    }

  private:
    CallLog& log_;
  };

  // Adds manages to the header calls. The base, the supported interfaces and the managed component
  // come in as identifiers of one class, so the member name is all that tells their entries apart.
  class RecordingHome
      : public Norvane::IDL3::SemanticAction::Home
  {
  public:
    explicit
    RecordingHome (CallLog& log)
        : log_ (log)
    {
    }

    virtual void
    open_scope ()
    {
      log_.record ("Home.open_scope");
    }

    virtual void
    close_scope ()
    {
      log_.record ("Home.close_scope");
    }

    virtual void
    begin (SimpleIdentifierPtr const& a0)
    {
      log_.record ("Home.begin("
                   + CallLog::arg (a0)
                   + ")");
    }

    virtual void
    inherits (IdentifierPtr const& a0)
    {
      log_.record ("Home.inherits("
                   + CallLog::arg (a0)
                   + ")");
    }

    virtual void
    supports (IdentifierPtr const& a0)
    {
      log_.record ("Home.supports("
                   + CallLog::arg (a0)
                   + ")");
    }

    virtual void
    manages (IdentifierPtr const& a0)
    {
      log_.record ("Home.manages("
                   + CallLog::arg (a0)
                   + ")");
    }

    virtual void
    end ()
    {
      log_.record ("Home.end");
    }

  private:
    CallLog& log_;
  };

  // Factories and finders of a home have the same three members, and the prefix separates them. As
  // neither has an end, a following name entry or Home entry is what bounds the previous one.
  class RecordingHomeFactory
      : public Norvane::IDL3::SemanticAction::HomeFactory
  {
  public:
    explicit
    RecordingHomeFactory (CallLog& log)
        : log_ (log)
    {
    }

    virtual void
    name (SimpleIdentifierPtr const& a0)
    {
      log_.record ("HomeFactory.name("
                   + CallLog::arg (a0)
                   + ")");
    }

    virtual void
    parameter (IdentifierPtr const& a0, SimpleIdentifierPtr const& a1)
    {
      log_.record ("HomeFactory.parameter("
                   + CallLog::arg (a0)
                   + "," + CallLog::arg (a1)
                   + ")");
    }

    virtual void
    raises (IdentifierPtr const& a0)
    {
      log_.record ("HomeFactory.raises("
                   + CallLog::arg (a0)
                   + ")");
    }

  private:
    CallLog& log_;
  };

  class RecordingHomeFinder
      : public Norvane::IDL3::SemanticAction::HomeFinder
  {
  public:
    explicit
    RecordingHomeFinder (CallLog& log)
        : log_ (log)
    {
    }

    virtual void
    name (SimpleIdentifierPtr const& a0)
    {
      log_.record ("HomeFinder.name("
                   + CallLog::arg (a0)
                   + ")");
    }

    virtual void
    parameter (IdentifierPtr const& a0, SimpleIdentifierPtr const& a1)
    {
      log_.record ("HomeFinder.parameter("
                   + CallLog::arg (a0)
                   + "," + CallLog::arg (a1)
                   + ")");
    }

    virtual void
    raises (IdentifierPtr const& a0)
    {
      log_.record ("HomeFinder.raises("
                   + CallLog::arg (a0)
                   + ")");
    }

  private:
    CallLog& log_;
  };

  // The category is logged inside the begin entry, after the name, and not as a call of its own.
  // It passes through the general arg template, so its text is the output of operator<<.
  class RecordingComposition
      : public Norvane::CIDL::SemanticAction::Composition
  {
  public:
    explicit
    RecordingComposition (CallLog& log)
        : log_ (log)
    {
    }

    virtual void
    open_scope ()
    {
      log_.record ("Composition.open_scope");
    }

    virtual void
    close_scope ()
    {
      log_.record ("Composition.close_scope");
    }

    virtual void
    begin (SimpleIdentifierPtr const& a0,
           Norvane::CIDL::SemanticAction::Composition::Category::Value a1)
    {
      log_.record ("Composition.begin("
                   + CallLog::arg (a0)
                   + "," + CallLog::arg (a1)
                   + ")");
    }

    virtual void
    end ()
    {
      log_.record ("Composition.end");
    }

  private:
    CallLog& log_;
  };

  // Has no scope pair, unlike the composition it is recorded next to: the entries run from begin
  // through implements and manages to end.
  class RecordingHomeExecutor
      : public Norvane::CIDL::SemanticAction::HomeExecutor
  {
  public:
    explicit
    RecordingHomeExecutor (CallLog& log)
        : log_ (log)
    {
    }

    virtual void
    begin (SimpleIdentifierPtr const& a0)
    {
      log_.record ("HomeExecutor.begin("
                   + CallLog::arg (a0)
                   + ")");
    }

    virtual void
    implements (IdentifierPtr const& a0)
    {
      log_.record ("HomeExecutor.implements("
                   + CallLog::arg (a0)
                   + ")");
    }

    // Takes a simple identifier, whereas Home.manages takes any identifier. A scoped name is thus
    // possible in the entry of a home but not in this one.
    virtual void
    manages (SimpleIdentifierPtr const& a0)
    {
      log_.record ("HomeExecutor.manages("
                   + CallLog::arg (a0)
                   + ")");
    }

    virtual void
    end ()
    {
      log_.record ("HomeExecutor.end");
    }

  private:
    CallLog& log_;
  };

  // One object per construct, as the real factory has; counts the
  // accessor calls by accessor name.
  class RecordingFactory : public virtual Norvane::CIDL::SemanticAction::Factory
  {
  public:
    // Hands the one log to all thirty objects by reference. The same factory class serves the
    // IDL2, IDL3 and CIDL parsers, so a construct that a parser does not know simply leaves its
    // object unused.
    RecordingFactory ()
        : attribute_ (log),
          enum__ (log),
          exception_ (log),
          include_ (log),
          interface_ (log),
          member_ (log),
          module_ (log),
          native_ (log),
          operation_ (log),
          struct__ (log),
          typedef__ (log),
          type_id_ (log),
          type_prefix_ (log),
          union__ (log),
          value_type_ (log),
          value_type_factory_ (log),
          value_type_member_ (log),
          component_ (log),
          provides_ (log),
          uses_ (log),
          publishes_ (log),
          emits_ (log),
          consumes_ (log),
          event_type_ (log),
          event_type_factory_ (log),
          home_ (log),
          home_factory_ (log),
          home_finder_ (log),
          composition_ (log),
          home_executor_ (log)
    {
    }

    // Declared ahead of the recording objects, so it is built before them and destroyed after
    // them, which their references need. It is public because the parse helper sets throw_on in it
    // and copies the calls out.
    CallLog log;
    // A count starts at zero when operator[] first meets its key, so an accessor that was not
    // called has no entry at all. The parse helper clears the map once the parser is built, which
    // leaves the accessor calls made during the parse itself.
    std::map<std::string, unsigned long> accessed;

    // Hands out the same object at each call and counts the request. The count concerns the
    // accessor, not the actions: one access may be followed by many calls on the returned
    // reference.
    virtual Norvane::IDL2::SemanticAction::Attribute&
    attribute ()
    {
      ++accessed["attribute"];
      return attribute_;
    }

    // The name ends in an underscore because enum is a keyword, and the key does so too: a test
    // looks up "enum_", not "enum". The accessors for struct, typedef and union follow the same
    // rule.
    virtual Norvane::IDL2::SemanticAction::Enum&
    enum_ ()
    {
      ++accessed["enum_"];
      return enum__;
    }

    virtual Norvane::IDL2::SemanticAction::Exception&
    exception ()
    {
      ++accessed["exception"];
      return exception_;
    }

    virtual Norvane::IDL2::SemanticAction::Include&
    include ()
    {
      ++accessed["include"];
      return include_;
    }

    virtual Norvane::IDL2::SemanticAction::Interface&
    interface ()
    {
      ++accessed["interface"];
      return interface_;
    }

    virtual Norvane::IDL2::SemanticAction::Member&
    member ()
    {
      ++accessed["member"];
      return member_;
    }

    // A direct call from a test counts like one from the parser, so a test that fetches the module
    // object itself, as the handler test does, raises this count.
    virtual Norvane::IDL2::SemanticAction::Module&
    module ()
    {
      ++accessed["module"];
      return module_;
    }

    virtual Norvane::IDL2::SemanticAction::Native&
    native ()
    {
      ++accessed["native"];
      return native_;
    }

    virtual Norvane::IDL2::SemanticAction::Operation&
    operation ()
    {
      ++accessed["operation"];
      return operation_;
    }

    virtual Norvane::IDL2::SemanticAction::Struct&
    struct_ ()
    {
      ++accessed["struct_"];
      return struct__;
    }

    virtual Norvane::IDL2::SemanticAction::Typedef&
    typedef_ ()
    {
      ++accessed["typedef_"];
      return typedef__;
    }

    virtual Norvane::IDL2::SemanticAction::TypeId&
    type_id ()
    {
      ++accessed["type_id"];
      return type_id_;
    }

    virtual Norvane::IDL2::SemanticAction::TypePrefix&
    type_prefix ()
    {
      ++accessed["type_prefix"];
      return type_prefix_;
    }

    virtual Norvane::IDL2::SemanticAction::Union&
    union_ ()
    {
      ++accessed["union_"];
      return union__;
    }

    virtual Norvane::IDL2::SemanticAction::ValueType&
    value_type ()
    {
      ++accessed["value_type"];
      return value_type_;
    }

    virtual Norvane::IDL2::SemanticAction::ValueTypeFactory&
    value_type_factory ()
    {
      ++accessed["value_type_factory"];
      return value_type_factory_;
    }

    virtual Norvane::IDL2::SemanticAction::ValueTypeMember&
    value_type_member ()
    {
      ++accessed["value_type_member"];
      return value_type_member_;
    }

    // From here on the accessors return action interfaces of IDL3, and the last two those of CIDL.
    virtual Norvane::IDL3::SemanticAction::Component&
    component ()
    {
      ++accessed["component"];
      return component_;
    }

    virtual Norvane::IDL3::SemanticAction::Provides&
    provides ()
    {
      ++accessed["provides"];
      return provides_;
    }

    virtual Norvane::IDL3::SemanticAction::Uses&
    uses ()
    {
      ++accessed["uses"];
      return uses_;
    }

    virtual Norvane::IDL3::SemanticAction::Publishes&
    publishes ()
    {
      ++accessed["publishes"];
      return publishes_;
    }

    virtual Norvane::IDL3::SemanticAction::Emits&
    emits ()
    {
      ++accessed["emits"];
      return emits_;
    }

    virtual Norvane::IDL3::SemanticAction::Consumes&
    consumes ()
    {
      ++accessed["consumes"];
      return consumes_;
    }

    virtual Norvane::IDL3::SemanticAction::EventType&
    event_type ()
    {
      ++accessed["event_type"];
      return event_type_;
    }

    virtual Norvane::IDL3::SemanticAction::EventTypeFactory&
    event_type_factory ()
    {
      ++accessed["event_type_factory"];
      return event_type_factory_;
    }

    virtual Norvane::IDL3::SemanticAction::Home&
    home ()
    {
      ++accessed["home"];
      return home_;
    }

    virtual Norvane::IDL3::SemanticAction::HomeFactory&
    home_factory ()
    {
      ++accessed["home_factory"];
      return home_factory_;
    }

    virtual Norvane::IDL3::SemanticAction::HomeFinder&
    home_finder ()
    {
      ++accessed["home_finder"];
      return home_finder_;
    }

    virtual Norvane::CIDL::SemanticAction::Composition&
    composition ()
    {
      ++accessed["composition"];
      return composition_;
    }

    virtual Norvane::CIDL::SemanticAction::HomeExecutor&
    home_executor ()
    {
      ++accessed["home_executor"];
      return home_executor_;
    }

  private:
    // The objects are held by value, so a reference from an accessor is valid as long as the
    // factory is. The factory must therefore outlive the parser that uses it.
    RecordingAttribute attribute_;
    RecordingEnum enum__;
    RecordingException exception_;
    RecordingInclude include_;
    RecordingInterface interface_;
    RecordingMember member_;
    RecordingModule module_;
    RecordingNative native_;
    RecordingOperation operation_;
    RecordingStruct struct__;
    RecordingTypedef typedef__;
    RecordingTypeId type_id_;
    RecordingTypePrefix type_prefix_;
    RecordingUnion union__;
    RecordingValueType value_type_;
    RecordingValueTypeFactory value_type_factory_;
    RecordingValueTypeMember value_type_member_;
    RecordingComponent component_;
    RecordingProvides provides_;
    RecordingUses uses_;
    RecordingPublishes publishes_;
    RecordingEmits emits_;
    RecordingConsumes consumes_;
    RecordingEventType event_type_;
    RecordingEventTypeFactory event_type_factory_;
    RecordingHome home_;
    RecordingHomeFactory home_factory_;
    RecordingHomeFinder home_finder_;
    RecordingComposition composition_;
    RecordingHomeExecutor home_executor_;
  };
}

#endif
