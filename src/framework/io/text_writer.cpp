/*
 * Adds formatting and line ends to plain string output: WriteLines hands its entries to WriteLine,
 * which makes two writes, the text and then the line feed.
 */
#include "framework/io/text_writer.h"

#include <cstdarg>

namespace IO {

PUMO_REGISTER(IO::TextWriter);

void TextWriter::WriteFormatted(const char* format, ...) {
  Util::String text;
  va_list args;
  va_start(args, format);
  text.FormatArgList(format, args);
  va_end(args);
  WriteString(text);
}

void TextWriter::WriteLine(std::string_view text) {
  WriteString(text);
  WriteChar('\n');
}

void TextWriter::WriteLines(const Util::Array<Util::String>& lines) {
  for (const Util::String& line : lines) WriteLine(line);
}

}  // namespace IO
