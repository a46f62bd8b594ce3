#include "database/fichero_mdb.h"

#include "platform/prompts/prompts.h"
#include "platform/prompts/status.h"

namespace database {

QString pedir_fichero_mdb(const QString& carpeta, int& modo) {
    try {
        const QString inicial = carpeta.trimmed().isEmpty() ? QString() : carpeta;
        QString titulo;
        switch (modo) {
        case ImportarProyectos: titulo = kTituloImportarProyectos; break;
        case DestinoExportacion: titulo = kTituloDestino; break;
        case ImportarCatalogo: titulo = kTituloImportarCatalogo; break;
        default: return {};
        }
        if (modo == ImportarCatalogo) {
            modo = ImportarProyectos;
            // Shown as it is: no wait suffix.
            prompts::mensaje_estado(kImportandoBase, 0);
        }
        // The export adds its projects to a file that exists: choosing one replaces nothing, so
        // the dialog asks nothing about it.
        if (modo == DestinoExportacion) return prompts::current().saveFile(titulo, inicial, kFiltroMdb, false);
        return prompts::current().openFile(titulo, inicial, kFiltroMdb);
    } catch (...) {
        return {};
    }
}

}  // namespace database
