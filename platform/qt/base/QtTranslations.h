#pragma once

#include <QString>

#include "platform/Translations.h"

namespace vp {

// The controllers' texts, from the translations installed in the application.
class QtTranslations : public Translations {
public:
    Text translate(const char* scope, const char* source) override;

    // Installs the program's translation for the first of the user's interface languages that
    // has one, and Qt's own for the same language; an English language first on the list, or no
    // translation for any of them, leaves the English source. A folder vantopad/translations in
    // the user's or the system's data folders is looked in before the built-in translations.
    // Answers the language installed ("de", "pt_BR"), or nothing for English. Needs the
    // application object, and the translations' resources initialised.
    static QString installForUserLanguages();
};

}  // namespace vp
