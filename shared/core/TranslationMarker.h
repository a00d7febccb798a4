#pragma once

// Marks a text of a layer without Qt that the windows show, so that the translation catalogue
// holds it: the constant keeps its French text here, and the window layer shows
// QCoreApplication::translate(context, text). The definition is Qt's own, token for token, so
// including a Qt header as well changes nothing.
//
//     inline constexpr const char* CARD_NOT_FOUND =
//         QT_TRANSLATE_NOOP("vex::texts", "Carte Eurosmart non trouvée !");

#ifndef QT_TRANSLATE_NOOP
#define QT_TRANSLATE_NOOP(scope, x) x
#endif
