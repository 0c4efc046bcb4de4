/*
 * Supplies the small writers that the servant sections print with: exception specifications,
 * escaped string text, and emitters that each put one form of a type's name or repository id on a
 * stream. An emitter returns nothing and writes as soon as the traversal reaches a type, so the
 * text around it must be streamed before and after it in output order. The composition emitter
 * opens a namespace in pre, closes it in post, and resets the composition name and facet list held
 * in the shared Context.
 */
#include "ServantSource/Common.hpp"

#include "CodeGenerationKit/Regex.hpp"

#include "Norvane/IDL2/SemanticGraph/Name.hpp"

#include "Literals.hpp"

namespace ServantSource
{
  Context::
  Context (std::ostream& os_,
           std::string const& export_macro_,
           CommandLine const& cl_)
      : os (os_), export_macro (export_macro_), cl (cl_)
  {
  }

  bool Context::
  upgradeable () const
  {
    // A missing option yields the empty default, so it counts as not upgradeable.
    return cl.get_value ("custom-container", "") == "upgradeable";
  }

  EmitterBase::
  EmitterBase (Context& c)
      : ctx (c), os (c.os)
  {
  }


  std::ostream&
  operator<< (std::ostream& os, Throws const& t)
  {
    os << Text::THROW_SPEC << '\n' << Text::SYSTEM_EXCEPTION;

    // Each further exception brings its own leading comma, so an empty list needs no special case.
    for (char const* other : t.others)
      os << ",\n" << other;

    return os << "))\n";
  }


  namespace
  {
    void
    octal (std::string& r, unsigned char c)
    {
      // Three digits are always written, the most an octal escape can take, so a digit that
      // follows in the text is not absorbed: 0x0A becomes \012.
      r += '\\';
      r += static_cast<char> ('0' + ((c >> 6) & 7));
      r += static_cast<char> ('0' + ((c >> 3) & 7));
      r += static_cast<char> ('0' + (c & 7));
    }
  }

  std::string
  cxx_string_text (std::string const& s)
  {
    std::string r;

    for (std::string::size_type i (0); i < s.size (); ++i)
    {
      // Without the cast, a byte above 0x7F would be negative where char is signed and would pass
      // the test for control characters. With it, such bytes are copied unchanged.
      unsigned char c (static_cast<unsigned char> (s[i]));

      // Braces become \173 and \175, so a literal adds no brace characters to the output.
      if (c == '\\' || c == '{' || c == '}' || c < 0x20 || c == 0x7F)
        octal (r, c);
      else if (c == '"' || c == '\'')
      {
        r += '\\';
        r += static_cast<char> (c);
      }
      else if (c == '?' && i > 0 && s[i - 1] == '?')
        r += "\\?";
      else
        r += static_cast<char> (c);
    }

    return r;
  }


  namespace
  {
    std::string
    repo_id (SG::Type& t)
    {
      return t.context ().get<std::string> (Text::REPO_ID_KEY);
    }
  }

  TypeNameEmitter::
  TypeNameEmitter (std::ostream& os_)
      : os (os_)
  {
  }

  void TypeNameEmitter::
  traverse (SG::Type& t)
  {
    os << CxxName::of (t.scoped_name ());
  }


  SimpleTypeNameEmitter::
  SimpleTypeNameEmitter (std::ostream& os_)
      : os (os_)
  {
  }

  void SimpleTypeNameEmitter::
  traverse (SG::Type& t)
  {
    os << t.name ();
  }


  ConsumerTypeNameEmitter::
  ConsumerTypeNameEmitter (std::ostream& os_)
      : os (os_)
  {
  }

  void ConsumerTypeNameEmitter::
  traverse (SG::Type& t)
  {
    os << CxxName::before (t.scoped_name ()) << "Consumer";
  }


  EnclosingTypeNameEmitter::
  EnclosingTypeNameEmitter (std::ostream& os_)
      : os (os_)
  {
  }

  void EnclosingTypeNameEmitter::
  traverse (SG::Type& t)
  {
    os << CxxName::of (t.scoped_name ().scope_name ());
  }


  FlatNameEmitter::
  FlatNameEmitter (std::ostream& os_)
      : os (os_)
  {
  }

  void FlatNameEmitter::
  traverse (SG::Type& t)
  {
    os << regex::perl_s (t.scoped_name ().str (), "/::/_/");
  }


  RepoIdEmitter::
  RepoIdEmitter (std::ostream& os_)
      : os (os_)
  {
  }

  void RepoIdEmitter::
  traverse (SG::Type& t)
  {
    os << "\"" << cxx_string_text (repo_id (t)) << "\"";
  }


  ConsumerRepoIdEmitter::
  ConsumerRepoIdEmitter (std::ostream& os_)
      : os (os_)
  {
  }

  void ConsumerRepoIdEmitter::
  traverse (SG::Type& t)
  {
    std::string id (repo_id (t));
    // The last colon starts the version, which is replaced: IDL:M/Ev:2.3 becomes
    // IDL:M/EvConsumer:1.0. An id without a colon is kept whole and gets the suffix.
    std::string::size_type colon (id.rfind (':'));

    if (colon != std::string::npos) id.erase (colon);

    os << "\"" << cxx_string_text (id + "Consumer:1.0") << "\"";
  }


  CompositionEmitter::
  CompositionEmitter (Context& c)
      : EmitterBase (c)
  {
  }

  void CompositionEmitter::
  pre (Norvane::CIDL::SemanticGraph::Composition& c)
  {
    ctx.composition_name = c.name ().str ();
    // Facets recorded for an earlier composition must not carry over into this one.
    ctx.facets.clear ();

    os << Text::NAMESPACE_CIDL << ctx.composition_name << "{";
  }

  void CompositionEmitter::
  post (Norvane::CIDL::SemanticGraph::Composition&)
  {
    os << "}";
  }
}
