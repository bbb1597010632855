/*
 * Forwards each written document's path to one process-wide hook, created on first use so static
 * initialisation order cannot matter.
 */
#include "platform/device/document_sync.h"

namespace cb {

namespace {
DocumentWrittenHook& hook() {
  static DocumentWrittenHook h;
  return h;
}
}  // namespace

void setDocumentWrittenHook(DocumentWrittenHook h) { hook() = std::move(h); }

void documentWritten(const std::filesystem::path& file) {
  if (hook()) hook()(file);
}

}  // namespace cb
