// Included files: where they are searched, that each is compiled once into
// a region of its own, and what a directive prints when its file cannot be
// had. Every case builds its files in a fresh temporary directory.

#include <fstream>
#include <string>
#include <vector>

#include <boost/filesystem/operations.hpp>
#include <boost/filesystem/path.hpp>

#include <gtest/gtest.h>

#include "FrontEnd.hpp"
#include "TemporaryDirectory.hpp"

#include "Norvane/IDL2/SemanticGraph/Interface.hpp"
#include "Norvane/IDL2/SemanticGraph/Translation.hpp"

using FrontEndTest::FrontEnd;
using FrontEndTest::Outcome;

namespace SG = Norvane::IDL2::SemanticGraph;
namespace bfs = boost::filesystem;

namespace
{
  class Files
  {
  public:
    // Without symbolic links, so that the texts compare as the action
    // writes them.
    Files ()
        : dir_ ("pendric-include"), root_ (bfs::canonical (dir_.path ()))
    {
    }

    // Writes text to the file at the relative path, making its directories.
    void
    write (std::string const& relative, std::string const& text)
    {
      bfs::path p (root_ / relative);
      bfs::create_directories (p.parent_path ());

      std::ofstream os (p.string ().c_str ());
      os << text;
    }

    void
    directory (std::string const& relative)
    {
      bfs::create_directories (root_ / relative);
    }

    bfs::path
    path (std::string const& relative) const
    {
      return root_ / relative;
    }

    // The path's text, as trace lines print it.
    std::string
    text (std::string const& relative) const
    {
      return path (relative).string ();
    }

  private:
    TemporaryDirectory dir_;
    bfs::path root_;
  };

  // The declarations of file scope that a name denotes, in any region.
  bool
  declared (FrontEnd const& fe, char const* name)
  {
    return !fe.lookup (name).empty ();
  }

  // What the including region holds, one word per Contains edge: "root",
  // or "quote <file>"/"bracket <file>" with the path as written.
  std::vector<std::string>
  contents (SG::TranslationRegion const& r)
  {
    std::vector<std::string> out;

    for (SG::Container::ContainsIterator i (r.contains_begin ());
         i != r.contains_end ();
         ++i)
    {
      if (dynamic_cast<SG::ContainsRoot*> (*i) != 0)
        out.push_back ("root");
      else if (SG::QuoteIncludes* q = dynamic_cast<SG::QuoteIncludes*> (*i))
        out.push_back ("quote " + q->file ().string ());
      else if (SG::BracketIncludes* b =
                 dynamic_cast<SG::BracketIncludes*> (*i))
        out.push_back ("bracket " + b->file ().string ());
      else
        out.push_back ("other");
    }

    return out;
  }

  // The region of the principal file: the second of the unit.
  SG::TranslationRegion&
  principal (FrontEnd& fe)
  {
    SG::Container::ContainsIterator i (fe.unit ().contains_begin ());
    ++i;
    return dynamic_cast<SG::TranslationRegion&> ((*i)->element ());
  }

  typedef std::vector<std::string> Strings;
}

// The quoted form looks beside the including file first, then in the
// include directories in order; the bracketed form only in the latter.
TEST (Idl3Include, SearchOrder)
{
  Files f;
  f.write ("q.idl", "interface QBeside {};\n");
  f.write ("inc1/q.idl", "interface QInc1 {};\n");
  f.write ("b.idl", "interface BBeside {};\n");
  f.write ("inc2/b.idl", "interface BInc2 {};\n");
  f.write ("inc1/d.idl", "interface DInc1 {};\n");
  f.write ("inc2/d.idl", "interface DInc2 {};\n");
  f.write ("main.cidl",
           "#include \"q.idl\"\n"
           "#include <b.idl>\n"
           "#include \"d.idl\"\n"
           "interface Z {};\n");

  FrontEnd fe;
  fe.include_paths.push_back (f.path ("inc1"));
  fe.include_paths.push_back (f.path ("inc2"));
  fe.compile_file (f.path ("main.cidl"));

  EXPECT_EQ ("", fe.errors);

  EXPECT_TRUE (declared (fe, "::QBeside"));
  EXPECT_FALSE (declared (fe, "::QInc1"));
  EXPECT_TRUE (declared (fe, "::BInc2"));
  EXPECT_FALSE (declared (fe, "::BBeside"));
  EXPECT_TRUE (declared (fe, "::DInc1"));
  EXPECT_FALSE (declared (fe, "::DInc2"));

  EXPECT_EQ ((Strings {"root", "quote q.idl", "root", "bracket b.idl", "root",
                       "quote d.idl", "root"}),
             contents (principal (fe)));
}

TEST (Idl3Include, TraceOfTheResolution)
{
  Files f;
  f.write ("inc/b.idl", "native B;\n");
  f.write ("inc/sub/q.idl", "native Q;\n");
  f.write ("main.cidl",
           "#include <b.idl>\n"
           "#include \"sub/q.idl\"\n"
           "native Z;\n");

  FrontEnd fe;
  fe.trace = true;
  fe.include_paths.push_back (f.path ("nowhere"));
  fe.include_paths.push_back (f.path ("inc"));
  fe.compile_file (f.path ("main.cidl"));

  EXPECT_EQ ("include <b.idl>\n"
             "include <b.idl>: staring resolution.\n"
             "include <b.idl>: considering " + f.text ("nowhere/b.idl") + "\n"
             "include <b.idl>: considering " + f.text ("inc/b.idl") + "\n"
             "include <b.idl>: resolved to " + f.text ("inc/b.idl") + "\n"
             "native B\n"
             "end\n"
             "end\n"
             "include \"sub/q.idl\"\n"
             "include \"sub/q.idl\": staring resolution.\n"
             "include \"sub/q.idl\": considering " + f.text ("sub/q.idl") +
             "\n"
             "include \"sub/q.idl\": considering " +
             f.text ("nowhere/sub/q.idl") + "\n"
             "include \"sub/q.idl\": considering " + f.text ("inc/sub/q.idl") +
             "\n"
             "include \"sub/q.idl\": resolved to " + f.text ("inc/sub/q.idl") +
             "\n"
             "native Q\n"
             "end\n"
             "end\n"
             "native Z\n"
             "end\n",
             fe.errors);
}

// A quoted include in a file found through an include directory searches
// that file's directory first; nested files get regions of their own.
TEST (Idl3Include, Nested)
{
  Files f;
  f.write ("inc/n.idl", "#include \"m.idl\"\ninterface N : M {};\n");
  f.write ("inc/m.idl", "interface M {};\n");
  f.write ("m.idl", "interface MBeside {};\n");
  f.write ("main.cidl", "#include <n.idl>\ninterface Z : N, M {};\n");

  FrontEnd fe;
  fe.include_paths.push_back (f.path ("inc"));
  fe.compile_file (f.path ("main.cidl"));

  EXPECT_EQ ("", fe.errors);
  EXPECT_FALSE (declared (fe, "::MBeside"));

  EXPECT_EQ ((Strings {"root", "bracket n.idl", "root"}),
             contents (principal (fe)));

  // The region of n.idl holds its own include of m.idl.
  SG::Container::ContainsIterator i (principal (fe).contains_begin ());
  ++i;
  SG::TranslationRegion& n (
    dynamic_cast<SG::TranslationRegion&> ((*i)->element ()));

  EXPECT_EQ ((Strings {"root", "quote m.idl", "root"}), contents (n));
}

// Each file once: a second directive, another written form that normalises
// to the same text, or a cycle of includes adds nothing and says nothing.
TEST (Idl3Include, EachFileOnce)
{
  Files f;
  f.write ("a/b.idl", "interface B {};\n");
  f.write ("x.idl", "#include \"y.idl\"\ninterface X {};\n");
  f.write ("y.idl", "#include \"x.idl\"\ninterface Y {};\n");
  f.write ("main.cidl",
           "#include \"a/b.idl\"\n"
           "#include \"a/./b.idl\"\n"
           "#include <a/b.idl>\n"
           "#include \"x.idl\"\n"
           "interface Z : B, X, Y {};\n");

  FrontEnd fe;
  fe.include_paths.push_back (f.path (""));
  fe.compile_file (f.path ("main.cidl"));

  EXPECT_EQ ("", fe.errors);
  EXPECT_EQ (1u, fe.lookup ("::B").size ());
  EXPECT_EQ (1u, fe.lookup ("::X").size ());
  EXPECT_EQ (1u, fe.lookup ("::Y").size ());

  EXPECT_EQ ((Strings {"root", "quote a/b.idl", "root", "quote x.idl",
                       "root"}),
             contents (principal (fe)));
}

// A written form that differs otherwise, through "..", names another entry
// and compiles the file again.
TEST (Idl3Include, DotDotIsAnotherEntry)
{
  Files f;
  f.write ("a/b.idl", "native B;\n");
  f.write ("main.cidl",
           "#include \"a/b.idl\"\n"
           "#include \"a/../a/b.idl\"\n"
           "native Z;\n");

  FrontEnd fe;
  fe.compile_file (f.path ("main.cidl"));

  EXPECT_EQ ("", fe.errors);
  EXPECT_EQ (2u, fe.lookup ("::B").size ());
  EXPECT_EQ ((Strings {"root", "quote a/b.idl", "root", "quote a/../a/b.idl",
                       "root"}),
             contents (principal (fe)));
}

TEST (Idl3Include, FilesThatCannotBeHad)
{
  Files f;
  f.directory ("dir.idl");
  f.write ("main.cidl",
           "#include \"missing.idl\"\n"
           "#include <missing.idl>\n"
           "#include \"" + f.text ("nowhere.idl") + "\"\n"
           "#include \"dir.idl\"\n"
           "#include \"bad name.idl\"\n"
           "#include \"-x.idl\"\n"
           "#include \"x.\"\n"
           "native Z;\n");

  FrontEnd fe;
  fe.compile_file (f.path ("main.cidl"));

  EXPECT_EQ ("\"missing.idl\": error: file not found.\n"
             "\"missing.idl\": error: file not found.\n"
             "\"" + f.text ("nowhere.idl") +
             "\": error: unable to open in read mode\n"
             "\"dir.idl\": error: unable to open in read mode\n"
             "\"bad name.idl\": error: unable to open in read mode\n"
             "\"-x.idl\": error: unable to open in read mode\n"
             "\"x.\": error: unable to open in read mode\n",
             fe.errors);

  // Nothing was added, and the declarations that follow are compiled.
  EXPECT_EQ ((Strings {"root"}), contents (principal (fe)));
  EXPECT_TRUE (declared (fe, "::Z"));
}

// A name that fails the name rule is refused before its resolution starts.
TEST (Idl3Include, RefusedNameTrace)
{
  Files f;
  f.write ("main.cidl", "#include \"bad name.idl\"\nnative Z;\n");

  FrontEnd fe;
  fe.trace = true;
  fe.compile_file (f.path ("main.cidl"));

  EXPECT_EQ ("include \"bad name.idl\"\n"
             "\"bad name.idl\": error: unable to open in read mode\n"
             "end\n"
             "native Z\n"
             "end\n",
             fe.errors);
}

// Included files are compiled as IDL3: a composition there fits no
// declaration, and the report names the file as written.
TEST (Idl3Include, CompositionRefusedInIncludedFile)
{
  Files f;
  f.write ("sub/c.idl",
           "component K {};\n"
           "home H manages K {};\n"
           "composition session S { home executor HE { implements H; "
           "manages CE; }; };\n");
  f.write ("main.cidl",
           "#include \"sub/c.idl\"\n"
           "composition session T { home executor HE { implements H; "
           "manages CE; }; };\n");

  FrontEnd fe;
  fe.compile_file (f.path ("main.cidl"));

  EXPECT_EQ ("sub/c.idl:3: before 'composition': declaration expected\n",
             fe.errors);
  EXPECT_EQ (1u, fe.error_count);

  EXPECT_FALSE (declared (fe, "::S"));
  EXPECT_TRUE (declared (fe, "::T"));
  EXPECT_TRUE (declared (fe, "::T::HE"));
}

// An empty included file still gets its region and roots.
TEST (Idl3Include, EmptyFile)
{
  Files f;
  f.write ("empty.idl", "// nothing\n");
  f.write ("main.cidl", "#include \"empty.idl\"\nnative Z;\n");

  FrontEnd fe;
  fe.compile_file (f.path ("main.cidl"));

  EXPECT_EQ ("", fe.errors);
  EXPECT_EQ ((Strings {"root", "quote empty.idl", "root"}),
             contents (principal (fe)));

  SG::Container::ContainsIterator i (principal (fe).contains_begin ());
  ++i;
  EXPECT_EQ ((Strings {"root"}),
             contents (dynamic_cast<SG::TranslationRegion&> (
                         (*i)->element ())));
}

// An included file that holds include directives only ends where its
// declaration list ends: nothing to report.
TEST (Idl3Include, IncludesOnly)
{
  Files f;
  f.write ("only.idl", "#include \"b.idl\"\n");
  f.write ("b.idl", "native B;\n");
  f.write ("main.cidl", "#include \"only.idl\"\nnative Z;\n");

  FrontEnd fe;
  fe.compile_file (f.path ("main.cidl"));

  EXPECT_EQ ("", fe.errors);
  EXPECT_EQ (0u, fe.error_count);
  EXPECT_TRUE (declared (fe, "::B"));
}

// A relative include directory is taken against the working directory at
// start.
TEST (Idl3Include, RelativeIncludeDirectory)
{
  Files f;
  f.write ("inc/r.idl", "native R;\n");
  f.write ("main.cidl", "#include <r.idl>\nnative Z;\n");

  FrontEnd fe;
  fe.include_paths.push_back (
    bfs::relative (f.path ("inc"), bfs::initial_path ()));
  ASSERT_FALSE (fe.include_paths.back ().is_absolute ());

  fe.compile_file (f.path ("main.cidl"));

  EXPECT_EQ ("", fe.errors);
  EXPECT_TRUE (declared (fe, "::R"));
}

// A file that includes itself through ".." is another entry each time; the
// nesting ends with an error instead of exhausting the stack.
TEST (Idl3Include, RunawaySelfInclusionEnds)
{
  Files f;
  f.directory ("d");
  f.write ("self.idl", "#include \"d/../self.idl\"\nnative N;\n");
  f.write ("main.cidl", "#include \"self.idl\"\nnative Z;\n");

  FrontEnd fe;
  fe.compile_file (f.path ("main.cidl"));

  EXPECT_EQ ("\"d/../self.idl\": error: includes nested too deeply.\n",
             fe.errors);
  EXPECT_EQ (Outcome::parsed, fe.outcome);
  EXPECT_TRUE (declared (fe, "::Z"));
}

// The principal file is not entered among the included files: included
// again, it is compiled once more, as IDL3, and the cycle ends there.
TEST (Idl3Include, PrincipalFileIncludedAgain)
{
  Files f;
  f.write ("a.idl", "#include \"main.idl\"\nnative A;\n");
  f.write ("main.idl", "#include \"a.idl\"\nnative M;\n");

  FrontEnd fe;
  fe.compile_file (f.path ("main.idl"));

  EXPECT_EQ ("", fe.errors);
  EXPECT_EQ (1u, fe.lookup ("::A").size ());
  EXPECT_EQ (2u, fe.lookup ("::M").size ());
}
