#include "shared/core/SystemReason.h"

#include <cerrno>

namespace lab {

std::string SystemReason(int err) {
    switch (err) {
        case ENOENT:
            return "fichier introuvable";
        case ENOTDIR:
            return "dossier introuvable";
        case EACCES:
        case EPERM:
            return "accès refusé";
        case EISDIR:
            return "un dossier porte ce nom";
        case EROFS:
            return "système de fichiers en lecture seule";
        case ENOSPC:
        case EDQUOT:
            return "disque plein";
        case EFBIG:
            return "fichier trop volumineux";
        case EIO:
            return "erreur d'entrée/sortie";
        case ENAMETOOLONG:
            return "nom de fichier trop long";
        case ELOOP:
            return "trop de liens symboliques";
        case EEXIST:
            return "le fichier existe déjà";
        case ENXIO:
        case ENODEV:
            return "périphérique absent ou sans lecteur";
        case EBUSY:
        case ETXTBSY:
            return "fichier ou périphérique occupé";
        case EMFILE:
        case ENFILE:
            return "trop de fichiers ouverts";
        case ENOMEM:
            return "mémoire insuffisante";
        case EAGAIN:
            return "ressource momentanément indisponible";
        case EINTR:
            return "opération interrompue";
        case EPIPE:
            return "liaison interrompue";
        case EXDEV:
            return "lien entre deux supports différents";
        case EINVAL:
        case EOPNOTSUPP:
            return "opération non prise en charge";
        case EMLINK:
            return "trop de liens";
        case ESTALE:
            return "fichier réseau périmé";
        default:
            return "erreur système n° " + std::to_string(err);
    }
}

}  // namespace lab
