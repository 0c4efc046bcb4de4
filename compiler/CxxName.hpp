#ifndef PENDRIC_CXX_NAME_HPP
#define PENDRIC_CXX_NAME_HPP

#include <ostream>
#include <string>

#include "Norvane/IDL2/SemanticGraph/Name.hpp"

// Identifiers of the input as the generated C++ spells them. The C++
// mapping of IDL writes an identifier that is a C++ keyword with the
// prefix "_cxx_", alone and as a part of a scoped name, and derives the
// names of its type forms (_var, _ptr, _out, ...) from that spelling. A
// name that this program makes by joining an identifier with text of its
// own (CCM_C, C_Servant, get_p, EConsumer) is no keyword and keeps the
// identifier as written, and so does the text of a string literal.
//
// The printers hold a reference to the name they print: use them inside
// the insertion that writes them.
namespace CxxName
{
  // Whether text is a C++17 keyword or alternative token (and, not, ...);
  // case-sensitive.
  bool
  keyword (std::string const& text);

  // An identifier standing alone.
  struct Simple
  {
    std::string const& text;
  };

  // A name written part by part. The last part, when text of this program
  // is joined to it, is written as the input wrote it. Text joined before
  // a name changes nothing: the skeletons' POA_ names are the mapping's
  // own, made from the spelled first part (POA__cxx_class::I).
  struct Parts
  {
    Norvane::IDL2::SemanticGraph::Name const& name;
    bool last_joined;
  };

  inline Simple
  of (Norvane::IDL2::SemanticGraph::SimpleName const& n)
  {
    return Simple {n.str ()};
  }

  // A parameter's name is held as text.
  inline Simple
  of (std::string const& n)
  {
    return Simple {n};
  }

  // Every part stands alone: ::M::N::T, M::T, or M::I of POA_M::I.
  inline Parts
  of (Norvane::IDL2::SemanticGraph::Name const& n)
  {
    return Parts {n, false};
  }

  // Text follows joined to the last part: ::M::E of ::M::EConsumer, M::E
  // of POA_M::EConsumer.
  inline Parts
  before (Norvane::IDL2::SemanticGraph::Name const& n)
  {
    return Parts {n, true};
  }

  std::ostream&
  operator<< (std::ostream& os, Simple const& s);

  // An identifier standing alone, as text.
  std::string
  spelled (Norvane::IDL2::SemanticGraph::SimpleName const& n);

  std::ostream&
  operator<< (std::ostream& os, Parts const& p);
}

#endif
