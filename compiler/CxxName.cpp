/*
 * Tells whether an identifier is a C++ keyword and, if so, writes it with a prefix. The two stream
 * printers and the string form share one keyword test, so they agree on which identifiers change.
 * That test rejects by length and first letter, then searches a fixed table.
 */
#include "CxxName.hpp"

#include <algorithm>
#include <iterator>
#include <string_view>

namespace CxxName
{
  namespace
  {
    char const PREFIX[] = "_cxx_";

    // In byte order, for the binary search.
    std::string_view const KEYWORDS[] = {
      "alignas", "alignof", "and", "and_eq", "asm", "auto", "bitand",
      "bitor", "bool", "break", "case", "catch", "char", "char16_t",
      "char32_t", "class", "compl", "const", "const_cast", "constexpr",
      "continue", "decltype", "default", "delete", "do", "double",
      "dynamic_cast", "else", "enum", "explicit", "export", "extern",
      "false", "float", "for", "friend", "goto", "if", "inline", "int",
      "long", "mutable", "namespace", "new", "noexcept", "not", "not_eq",
      "nullptr", "operator", "or", "or_eq", "private", "protected",
      "public", "register", "reinterpret_cast", "return", "short",
      "signed", "sizeof", "static", "static_assert", "static_cast",
      "struct", "switch", "template", "this", "thread_local", "throw",
      "true", "try", "typedef", "typeid", "typename", "union", "unsigned",
      "using", "virtual", "void", "volatile", "wchar_t", "while", "xor",
      "xor_eq"};

    // Every keyword is 2 to 16 characters long and begins with a letter
    // from a to x: most names fail there, before the search.
    bool
    candidate (std::string const& t)
    {
      // These bounds follow the table: do has 2 characters, reinterpret_cast has 16. A keyword
      // added outside them would be refused here and never searched for.
      return t.size () >= 2 && t.size () <= 16 && t[0] >= 'a' && t[0] <= 'x';
    }
  }

  bool
  keyword (std::string const& text)
  {
    if (!candidate (text)) return false;

    std::string_view const t (text);
    // An underscore sorts before the lower-case letters, so const_cast stands ahead of constexpr.
    // An entry out of order could make the search miss keywords.
    return std::binary_search (std::begin (KEYWORDS), std::end (KEYWORDS), t);
  }

  std::ostream&
  operator<< (std::ostream& os, Simple const& s)
  {
    if (keyword (s.text)) os << PREFIX;
    return os << s.text;
  }

  // The result is a string of its own, so unlike Simple and Parts it may outlive the name.
  std::string
  spelled (Norvane::IDL2::SemanticGraph::SimpleName const& n)
  {
    std::string const& text (n.str ());
    return keyword (text) ? PREFIX + text : text;
  }

  std::ostream&
  operator<< (std::ostream& os, Parts const& p)
  {
    typedef Norvane::IDL2::SemanticGraph::Name::Iterator Iterator;

    Iterator const b (p.name.begin ());
    Iterator const e (p.name.end ());
    // The name must have at least one part, or there is no last one to point to.
    Iterator const last (e - 1);

    auto prefixed = [&] (Iterator i)
    {
      // Compared by position, not text: with last_joined, class::class becomes _cxx_class::class.
      if (p.last_joined && i == last) return false;
      return keyword (i->str ());
    };

    // Almost no name has a keyword: it is written as it is held.
    Iterator i (b);
    while (i != e && !prefixed (i)) ++i;
    if (i == e) return os << p.name.str ();

    // The scan wrote nothing, so output starts again from the first part. An empty first part
    // yields a leading ::, as in ::M::_cxx_class.
    for (i = b; i != e; ++i)
    {
      if (i != b) os << "::";
      if (prefixed (i)) os << PREFIX;
      os << i->str ();
    }

    return os;
  }
}
