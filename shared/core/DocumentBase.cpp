#include "shared/core/DocumentBase.h"

namespace lab {

void DocumentBase::SetPathName(std::string path) {
    m_strPathName = std::move(path);
    m_strTitle = FileNameOf(m_strPathName);
}

std::string DocumentBase::FileNameOf(const std::string& path) {
    const auto cut = path.find_last_of("/\\");
    return cut == std::string::npos ? path : path.substr(cut + 1);
}

}  // namespace lab
