#pragma once
#include <string>
#include <string_view>

#include "project/project_record.h"
#include "tests/support/pascal_lexer.h"

// Construct Prototype for the fuzz targets of the token files and the
// design: the generators' whole road, checks first, on the scripted
// console.
namespace kovra::fuzz {

// Runs Construct Prototype over the design and the files of the folder
// (compiler options left as they are, every problem list paged through);
// true when it generated the system. Then every source generated from the
// design (PROTYPES.PAS and one per used module) must be well-formed.
bool ConstructPrototype(DesignBlock& design);

// A generated source, lexed; it must exist.
testing::PascalLexing LexedSource(const std::string& name);

// The text stands whole inside one string constant of the lexed source:
// no byte of it can have ended the string.
void ExpectInOneString(const testing::PascalLexing& source, std::string_view text, const std::string& where);

}  // namespace kovra::fuzz
