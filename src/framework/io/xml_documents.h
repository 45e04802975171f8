#pragma once

/// Joins the two XML libraries to streams: one parses for XmlReader, the other prints for XmlWriter. A document is
/// read from the stream's position on. The stream must be open, and stays so.

#include <tinyxml.h>
#include <tinyxml2.h>

#include "framework/io/stream.h"

namespace IO {

/// A byte-order mark is skipped, even after white space.
tinyxml2::XMLError LoadStream(tinyxml2::XMLDocument& document, const SmartPtr<Stream>& stream);

/// Every kind of line ending becomes a line feed. After a failure the document holds the reason.
bool LoadStream(TiXmlDocument& document, const SmartPtr<Stream>& stream,
                TiXmlEncoding encoding = TIXML_DEFAULT_ENCODING);
/// Indents by four blanks.
bool SaveStream(const TiXmlDocument& document, const SmartPtr<Stream>& stream);

}  // namespace IO
