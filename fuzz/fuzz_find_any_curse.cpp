// Feeds arbitrary UTF-8 to the offensive-stem search and the checks built on it.
#include "common/BasicValidator.h"

#include <QString>
#include <cstdint>
#include <cstdlib>

using namespace Quibblix::Common;
using namespace Qt::StringLiterals;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const bool found = BasicValidator::FindAnyCurse(text);
    // Non-letters around a text never change what is found in it.
    if (BasicValidator::FindAnyCurse(u". "_s + text + u" ."_s) != found)
        std::abort();
    if (BasicValidator::CheckUserName(text) && found)
        std::abort();
    BasicValidator::CheckEmail(text);
    BasicValidator::CheckIAmNotRobotSolution(text);
    BasicValidator::GetPasswordStrengthAndScore(text);
    return 0;
}
