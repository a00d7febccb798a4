// The window module's WriteWorkbook: the spreadsheet writer and the libraries it needs (a
// megabyte and a half of cryptography among them) live in the spreadsheet module, loaded on the
// first export only, so that the windows start without them. Linked into the window module in
// place of XlsxExport.cpp; the test programs and the spreadsheet module link the writer itself.
#include <dlfcn.h>

#include <string>

#include "pattern/batch/XlsxExport.h"

namespace goniax {
namespace {

constexpr const char* MODULE_FILE = "goniax-xlsx.so";

using WriteCall = void (*)(const CVexDoc&, const std::string&, lab::FileResult*);

// The spreadsheet module sits beside this one, in the build tree as once installed.
std::string ModulePath() {
    Dl_info self{};
    if (!dladdr(reinterpret_cast<const void*>(&ModulePath), &self) || !self.dli_fname)
        return MODULE_FILE;
    const std::string own = self.dli_fname;
    const auto slash = own.rfind('/');
    return slash == std::string::npos ? MODULE_FILE : own.substr(0, slash + 1) + MODULE_FILE;
}

}  // namespace

lab::FileResult WriteWorkbook(const CVexDoc& doc, const std::string& path) {
    // Kept loaded once opened: a later export finds it at once.
    static void* const module = dlopen(ModulePath().c_str(), RTLD_LAZY | RTLD_LOCAL);
    const auto write =
        module ? reinterpret_cast<WriteCall>(dlsym(module, "lab_write_workbook")) : nullptr;
    if (!write)
        return lab::FileResult::Failure(std::string("Installation incomplète : module ") +
                                        MODULE_FILE + " introuvable");
    lab::FileResult result;
    write(doc, path, &result);
    return result;
}

}  // namespace goniax
