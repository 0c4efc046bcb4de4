// Every example in the README's table of refused constructs, written to
// input.cidl and compiled, must exit with 1 and print exactly the lines of
// its row, so that the manual cannot drift from the program.

#include <sys/wait.h>

#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Shell.hpp"
#include "TemporaryDirectory.hpp"

namespace
{
  std::string const header ("| Construct | Example | What pendric prints |");

  struct Row
  {
    unsigned line;
    std::string construct;
    std::vector<std::string> example;
    std::vector<std::string> prints;
  };

  // The cells of a table row; a '|' inside a code span is text.
  std::vector<std::string>
  cells (std::string const& row)
  {
    std::vector<std::string> r;
    std::string cell;
    bool code (false);

    for (std::size_t i (1); i < row.size (); ++i)
    {
      char c (row[i]);

      if (c == '`') code = !code;

      if (c == '|' && !code)
      {
        r.push_back (cell);
        cell.clear ();
      }
      else cell += c;
    }

    return r;
  }

  // The texts of a cell's code spans, in order.
  std::vector<std::string>
  spans (std::string const& cell)
  {
    std::vector<std::string> r;
    std::size_t b (0);

    while ((b = cell.find ('`', b)) != std::string::npos)
    {
      std::size_t e (cell.find ('`', b + 1));
      if (e == std::string::npos) break;

      r.push_back (cell.substr (b + 1, e - b - 1));
      b = e + 1;
    }

    return r;
  }

  std::vector<Row>
  table (std::string const& readme)
  {
    std::ifstream is (readme);
    std::vector<Row> rows;
    std::string line;
    unsigned n (0);
    bool in (false);

    while (std::getline (is, line))
    {
      ++n;

      // The table is indented as part of a list item.
      std::size_t const start (line.find_first_not_of (' '));
      std::string const text (start == std::string::npos
                              ? std::string () : line.substr (start));

      if (!in)
      {
        in = text == header;
        continue;
      }

      if (text.empty () || text[0] != '|') break;
      if (text.compare (0, 4, "|---") == 0) continue;

      std::vector<std::string> c (cells (text));
      if (c.size () != 3)
      {
        ADD_FAILURE () << "README.md:" << n << ": not three cells";
        continue;
      }

      rows.push_back (Row {n, c[0], spans (c[1]), spans (c[2])});
    }

    return rows;
  }
}

TEST (Readme, RefusedConstructsPrintWhatTheTableSays)
{
  std::vector<Row> const rows (table (PENDRIC_README));
  ASSERT_FALSE (rows.empty ()) << "no table headed " << header;

  unsigned run (0);

  for (Row const& row : rows)
  {
    SCOPED_TRACE ("README.md:" + std::to_string (row.line) + ":" +
                  row.construct);

    EXPECT_FALSE (row.prints.empty ()) << "a row without diagnostic lines";
    ASSERT_LE (row.example.size (), 1u) << "one example per row";

    // A construct that needs more than one line or file has no example.
    if (row.example.empty ()) continue;
    ++run;

    TemporaryDirectory dir ("pendric-readme");
    boost::filesystem::path const d (dir.path ());

    {
      std::ofstream os ((d / "input.cidl").string ());
      os << row.example[0] << '\n';
    }

    int const status (readme::run_in (
      d, readme::quoted (PENDRIC_BINARY) + " -- input.cidl > out 2> err"));
    ASSERT_TRUE (WIFEXITED (status));
    EXPECT_EQ (1, WEXITSTATUS (status)) << row.example[0];

    std::string expected;
    for (std::string const& l : row.prints) expected += l + '\n';

    EXPECT_EQ (expected, readme::read (d / "err")) << row.example[0];
  }

  EXPECT_GT (run, 0u);
}
