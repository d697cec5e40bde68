#include "ui/QtInChinese.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>

#include <cstring>

namespace qinghe {

namespace {

struct MissingText {
    const char* context;
    const char* source;
    const char* chinese;
};

// The file dialog's "类型" column names a file or folder in a context the translation has no
// entry for.
constexpr MissingText kMissingTexts[] = {
    {"QAbstractFileIconProvider", "Folder", "文件夹"},
    {"QAbstractFileIconProvider", "File", "文件"},
    {"QAbstractFileIconProvider", "%1 File", "%1 文件"},
    {"QAbstractFileIconProvider", "Drive", "驱动器"},
};

} // namespace

void QtInChinese::chooseLocale()
{
    qputenv("LC_ALL", "zh_CN.UTF-8");
}

QtInChinese::QtInChinese()
{
    const QLocale chinese(QLocale::Chinese, QLocale::China);
    QLocale::setDefault(chinese);
    if (qtbase_.load(chinese, QStringLiteral("qtbase"), QStringLiteral("_"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(&qtbase_);
    // Installed last, so asked first.
    QCoreApplication::installTranslator(&missing_);
}

QString QtInChinese::MissingTexts::translate(const char* context, const char* sourceText, const char* /*disambiguation*/,
                                            int /*n*/) const
{
    for (const MissingText& text : kMissingTexts)
        if (std::strcmp(context, text.context) == 0 && std::strcmp(sourceText, text.source) == 0)
            return QString::fromUtf8(text.chinese);
    return {};
}

} // namespace qinghe
