/*
 * Turns an errno value into a short French reason, passed through the installed translation
 * lookup. Codes that mean the same to a user share one text, and a code without its own text is
 * shown by number.
 */
#include "shared/core/SystemReason.h"

#include <cerrno>

#include "shared/core/TranslateText.h"

namespace lab {

std::string SystemReason(int err) {
    switch (err) {
        case ENOENT:
            // Context and text are written out as literals in each call because lupdate collects
            // them from the source.
            return TranslateText("lab::SystemReason", "fichier introuvable");
        case ENOTDIR:
            return TranslateText("lab::SystemReason", "dossier introuvable");
        case EACCES:
        case EPERM:
            return TranslateText("lab::SystemReason", "accès refusé");
        case EISDIR:
            return TranslateText("lab::SystemReason", "un dossier porte ce nom");
        case EROFS:
            return TranslateText("lab::SystemReason", "système de fichiers en lecture seule");
        case ENOSPC:
        // A used-up quota reads as a full disk; WriteAll() also sets ENOSPC when a write makes no
        // progress.
        case EDQUOT:
            return TranslateText("lab::SystemReason", "disque plein");
        case EFBIG:
            return TranslateText("lab::SystemReason", "fichier trop volumineux");
        case EIO:
            return TranslateText("lab::SystemReason", "erreur d'entrée/sortie");
        case ENAMETOOLONG:
            return TranslateText("lab::SystemReason", "nom de fichier trop long");
        case ELOOP:
            return TranslateText("lab::SystemReason", "trop de liens symboliques");
        case EEXIST:
            return TranslateText("lab::SystemReason", "le fichier existe déjà");
        // Opening a FIFO for writing without blocking gives ENXIO when nobody reads it, hence the
        // second half of the text.
        case ENXIO:
        case ENODEV:
            return TranslateText("lab::SystemReason", "périphérique absent ou sans lecteur");
        case EBUSY:
        case ETXTBSY:
            return TranslateText("lab::SystemReason", "fichier ou périphérique occupé");
        case EMFILE:
        case ENFILE:
            return TranslateText("lab::SystemReason", "trop de fichiers ouverts");
        case ENOMEM:
            return TranslateText("lab::SystemReason", "mémoire insuffisante");
        // EWOULDBLOCK has the same value on Linux, so a label for it would be a duplicate case.
        case EAGAIN:
            return TranslateText("lab::SystemReason", "ressource momentanément indisponible");
        case EINTR:
            return TranslateText("lab::SystemReason", "opération interrompue");
        case EPIPE:
            return TranslateText("lab::SystemReason", "liaison interrompue");
        // Given when a rename or hard link would cross file systems.
        case EXDEV:
            return TranslateText("lab::SystemReason", "lien entre deux supports différents");
        case EINVAL:
        case EOPNOTSUPP:
            return TranslateText("lab::SystemReason", "opération non prise en charge");
        case EMLINK:
            return TranslateText("lab::SystemReason", "trop de liens");
        case ESTALE:
            return TranslateText("lab::SystemReason", "fichier réseau périmé");
        default:
            // For 200 the text ends in 200; 0 also lands here.
            return Fill(TranslateText("lab::SystemReason", "erreur système n° %1"),
                        {std::to_string(err)});
    }
}

}  // namespace lab
