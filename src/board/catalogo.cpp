#include "board/catalogo.h"

#include <QImageReader>

#include "board/board_model.h"
#include "board/grid_ops.h"
#include "board/layout_ops.h"
#include "board/program_state.h"
#include "platform/db/database.h"
#include "platform/files/files.h"

namespace board {

std::optional<db::Record> buscar_componente(const db::Database& base, const QString& codigo) {
    return base.selectOne(QStringLiteral("SELECT * FROM {Componentes} WHERE {Componentes.Codigo} = ?"), {codigo});
}

db::Record componente(const db::Database& base, const QString& codigo) {
    auto fila = buscar_componente(base, codigo);
    if (!fila) throw Fallo(QStringLiteral("No hay ningún registro activo"));
    return *fila;
}

QString imagen_componente(const QString& ruta_app, const QString& directorio) {
    const QString ruta = files::rutaBmp(ruta_app, directorio);
    if (ruta.isEmpty()) throw Fallo(QStringLiteral("No se ha encontrado el archivo: ") + directorio.trimmed());
    QImageReader lector(ruta);
    if (!lector.canRead()) throw Fallo(QStringLiteral("Imagen no válida: ") + directorio.trimmed());
    return ruta;
}

int crear_caja(BoardModel& pizarra, EstadoPrograma& estado, const db::Record& fila) {
    const QString ruta = imagen_componente(estado.ruta_app, fila.text(QStringLiteral("Directorio")));
    const double alto = a_escala_anterior(estado, fila.number(QStringLiteral("Altura")));
    const double ancho = a_escala_anterior(estado, fila.number(QStringLiteral("Anchura")));
    const int n = primer_imagen_libre(pizarra);
    const Caja plantilla = pizarra.imagen(0);
    Caja& caja = pizarra.crear_imagen(n);
    caja.left = plantilla.left;
    caja.top = plantilla.top;
    caja.visible = false;
    caja.imagen = ruta;
    caja.tag = fila.text(QStringLiteral("Codigo"));
    caja.height = alto;
    caja.width = ancho;
    pizarra.marcar_cambio();
    return n;
}

}  // namespace board
