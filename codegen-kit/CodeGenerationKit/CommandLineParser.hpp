#ifndef CODE_GENERATION_KIT_COMMAND_LINE_PARSER_HPP
#define CODE_GENERATION_KIT_COMMAND_LINE_PARSER_HPP

#include "CodeGenerationKit/CommandLine.hpp"

// Matches every word from the program name to the last argument and fills
// cl; true only when every word matched. Writes the two "command line: "
// warning lines when a separate option took the word after it as its value.
bool
parse (int argc, char const* const argv[], CommandLine& cl);

#endif
