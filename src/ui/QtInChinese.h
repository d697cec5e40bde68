#pragma once

#include <QTranslator>

namespace qinghe {

// Qt's own dialogs (file, print, message boxes) in Chinese, with Chinese dates and sizes, whatever
// the desktop's language: the program speaks nothing else.
class QtInChinese {
public:
    // Before the application object is made, which reads the locale once: the dialogs write dates
    // and sizes in the system's locale, which only the environment names.
    static void chooseLocale();
    // Once the application object exists: Qt's translation, and the texts it lacks.
    QtInChinese();

private:
    // Texts of Qt's file dialog that its Chinese translation leaves in English.
    class MissingTexts : public QTranslator {
    public:
        bool isEmpty() const override { return false; }
        QString translate(const char* context, const char* sourceText, const char* disambiguation, int n) const override;
    };

    QTranslator qtbase_;
    MissingTexts missing_;
};

} // namespace qinghe
