#ifndef PENDRIC_LITERALS_HPP
#define PENDRIC_LITERALS_HPP

// Texts that several generators write, kept in one place so that every
// generated file spells them the same way. Users refer to an entry of STRS
// by its index.
namespace StringLiterals
{
  extern char const* const STRS[41];

  // Written at the head of every generated C++ and IDL file, before any
  // indentation filter sees the stream: it holds no braces, semicolons or
  // quote characters.
  extern char const* const BANNER;
}

#endif
