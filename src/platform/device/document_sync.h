#pragma once
// Where the documents folder is only a copy (the web build keeps the real
// files in the browser's storage), whoever writes a document says so right
// after, so the copy is handed on before the writer goes on. Elsewhere
// nobody listens and this does nothing.
#include <filesystem>
#include <functional>

namespace cb {

using DocumentWrittenHook = std::function<void(const std::filesystem::path& file)>;
void setDocumentWrittenHook(DocumentWrittenHook hook);
void documentWritten(const std::filesystem::path& file);

}  // namespace cb
