#pragma once
// Texts the board window, the options palette and the design dialog show or write, kept in
// one place so that every window and test uses the same spelling.

#include <QString>
#include <optional>

namespace board_window {

// The words of the flags held in the board's hidden boxes.
inline const QString kVerdadero = QStringLiteral("Verdadero");
inline const QString kFalso = QStringLiteral("Falso");

// The tag by which the main window tells a board among its child windows.
inline const QString kTagPizarra = QStringLiteral("Pizarra");

// Status line.
inline const QString kEstadoPizarra = QStringLiteral("Opción Insertar / Mover Objetos SELVANE");
inline const QString kCargandoPizarra = QStringLiteral("Cargando la pizarra");
inline const QString kCargandoEntrada =
    QStringLiteral("Cargando el Formulario de Creación Automática de Centralizaciones");

// Board.
inline const QString kNoEncuentroCompania = QStringLiteral("No encuentro la Compañía Eléctrica");
inline const QString kGuardarCambios = QStringLiteral("¿Desea guardar los cambios actuales?");
inline const QString kTituloPizarra = QStringLiteral("KORVENTAL   (Proyecto SELVANE)");
inline const QString kPrefijoProyecto = QStringLiteral("proyecto ");
inline const QString kErrorPrefijo = QStringLiteral("Error : ");

// Column commands and insertion.
inline const QString kBorrarColumna = QStringLiteral("¿Desea Borrar Esta Columna?");
inline const QString kColumnaInexistente = QStringLiteral("Columna Inexistente");
inline const QString kErrorMuyGrave = QStringLiteral("Error muy Grave. : ");
inline const QString kErrorInsertando = QStringLiteral("Ha Habido un error insertando el elemento.");
inline const QString kTituloSelvane = QStringLiteral("SELVANE");

// Moving, copying and deleting boxes.
inline const QString kEstadoCopiar = QStringLiteral("Opción Copiar Objeto SELVANE");
inline const QString kEstadoBorrar = QStringLiteral("Opción Borrar Objeto SELVANE");
inline const QString kBorrarElemento = QStringLiteral("¿Desea Borrar este elemento?");
// On a board laid out by hand, a box put where it would lie over another or off the board.
inline const QString kCajaNoCabe = QStringLiteral("La caja no cabe ahí: quedaría sobre otra o fuera de la pizarra.");
inline const QString kCopiaNoCabe =
    QStringLiteral("La copia no cabe ahí: quedaría sobre otra caja o fuera de la pizarra.");
// An alignment or a join that would leave a box over another or off the board (or further
// over or off than it already stood): the box that would move there and the box it would lie
// over, by their codes; no `sobre`: off the board.
inline QString textoCajasNoCaben(const QString& caja, const std::optional<QString>& sobre, bool ya) {
    const QString aun = ya ? QStringLiteral("aún más ") : QString();
    if (!sobre)
        return QStringLiteral("Las cajas no caben así: la caja %1 quedaría %2fuera de la pizarra.").arg(caja, aun);
    const QString otra = *sobre == caja ? QStringLiteral("otra caja %1").arg(caja) : QStringLiteral("la caja %1").arg(*sobre);
    return QStringLiteral("Las cajas no caben así: la caja %1 quedaría %2sobre %3.").arg(caja, aun, otra);
}

// Annotations.
inline const QString kBorrarCuadro = QStringLiteral("¿Desea Borrar este cuadro de texto?");
inline const QString kNingunCuadro = QStringLiteral("No ha seleccionado ningun cuadro de texto");
inline const QString kErrorCuadro = QStringLiteral("Ha Habido un error insertando el cuadro de texto.");

// Element information of a box: the box's title and the label of each line (blanks counted).
inline const QString kTituloInformacion = QStringLiteral("Información Selvane");
inline const QString kInfoCodigo = QStringLiteral("Código               :     ");
inline const QString kInfoDescripcion = QStringLiteral("Descripción       :     ");
inline const QString kInfoAltura = QStringLiteral("Altura Caja         :     ");
inline const QString kInfoAnchura = QStringLiteral("Anchura Caja     :     ");
inline const QString kInfoFila = QStringLiteral("Fila                    :     ");
inline const QString kInfoColumna = QStringLiteral("Columna            :     ");
inline const QString kInfoCodigoQZ = QStringLiteral("Codigo QZ         :     ");
inline const QString kInfoPrecio = QStringLiteral("Precio                :     ");
inline const QString kInfoObservaciones = QStringLiteral("Observaciones  :     ");
// What ends every line of the information: a line feed and one blank.
inline const QString kInfoFinLinea = QStringLiteral("\n ");

// The column and row under the mouse, as the board's read-out shows them.
inline const QString kLecturaColumna = QStringLiteral("Co.: ");
inline const QString kLecturaFila = QStringLiteral("  x  Fi.: ");

// Palette.
inline const QString kCaptionOpciones = QStringLiteral("Opciones Pizarra");
inline const QString kRedibujar = QStringLiteral("Redibujar Automaticamente la pizarra.");
inline const QString kNoRedibujar = QStringLiteral("No Redibujar Automaticamente la pizarra.");
inline const QString kCentrar = QStringLiteral("Centrar objetos en la pizarra.");
inline const QString kNoCentrar = QStringLiteral("No Centrar objetos en la pizarra.");
inline const QString kAyudaAuto =
    QStringLiteral("Redibujar Automáticamente la pizarra después de cada actualización.");
inline const QString kAyudaOrigen = QStringLiteral("Introduzca la Columna de Origen.");
inline const QString kAyudaDestino = QStringLiteral("Introduzca la Columna de Destino.");
inline const QString kEspecifiqueCaja = QStringLiteral("Tiene que especificar una caja por favor.");
inline const QString kHaHabidoError = QStringLiteral("Ha Habido un error.: ");
inline const QString kZoomDemasiadoPequenyo = QStringLiteral("El zoom tiene que ser mayor que 10.");
// The zoom boxes (the palette's and the toolbar's list) refuse what is no figure, and a fourth
// figure.
inline const QString kZoomSoloCifras = QStringLiteral("Introduzca el Zoom correctamente: sólo cifras, sin decimales.");
inline const QString kZoomTresCifras = QStringLiteral("Introduzca el Zoom correctamente: tres cifras como mucho.");
// The column boxes refuse what is no figure, and a third figure.
inline const QString kOrigenSoloCifras =
    QStringLiteral("Introduzca la Columna de Origen correctamente: sólo cifras, sin decimales.");
inline const QString kOrigenDosCifras =
    QStringLiteral("Introduzca la Columna de Origen correctamente: dos cifras como mucho.");
inline const QString kDestinoSoloCifras =
    QStringLiteral("Introduzca la Columna de Destino correctamente: sólo cifras, sin decimales.");
inline const QString kDestinoDosCifras =
    QStringLiteral("Introduzca la Columna de Destino correctamente: dos cifras como mucho.");
inline const QString kComponentePorDefecto = QStringLiteral("SL315/2K");
inline const QString kLogoFabricante = QStringLiteral("QZ.BMP");

// Design dialog.
inline const QString kCaptionEntrada = QStringLiteral("Entrada de Datos");
inline const QString kEspecifiqueCompania = QStringLiteral("Especifique una Compañía Eléctrica");
inline const QString kAyudaCompania = QStringLiteral("Introduzca el Código de la Compañía Eléctrica");
inline const QString kAyudaMono = QStringLiteral("Introduzca el Nº de Contadores Monofásicos");
inline const QString kAyudaTri = QStringLiteral("Introduzca el Nº de Contadores Trifásicos");
inline const QString kAyudaActRea = QStringLiteral("Introduzca el Nº de Contadores Activa / Reactiva ");
// A count box refuses what is no figure.
inline const QString kCuentaMono =
    QStringLiteral("Introduzca el Nº de Contadores Monofásicos correctamente: sólo cifras, sin decimales.");
inline const QString kCuentaTri =
    QStringLiteral("Introduzca el Nº de Contadores Trifásicos correctamente: sólo cifras, sin decimales.");
inline const QString kCuentaActRea =
    QStringLiteral("Introduzca el Nº de Contadores Activa / Reactiva correctamente: sólo cifras, sin decimales.");

// Toolbar buttons of the main window that align and join boxes: shown exactly while the
// board is laid out by hand.
inline constexpr int kBotonesAlinear[] = {11, 12, 13, 14, 16, 17, 18, 19};

// The board commands, as written into a board's `Actuar`.
namespace orden {
inline const QString Nada = QStringLiteral("0");
inline const QString Disenyar = QStringLiteral("1");
inline const QString Cargar = QStringLiteral("2");
inline const QString Grabar = QStringLiteral("3");
inline const QString Imprimir = QStringLiteral("4");
inline const QString Ordenar = QStringLiteral("5");
inline const QString Listado = QStringLiteral("6");
inline const QString BorrarColumna = QStringLiteral("7");
inline const QString CopiarColumna = QStringLiteral("8");
inline const QString Insertar = QStringLiteral("9");
inline const QString Zoom = QStringLiteral("10");
inline const QString Marco = QStringLiteral("11");
inline const QString Datos = QStringLiteral("99");
inline const QString CerrarPaleta = QStringLiteral("100");
}  // namespace orden

}  // namespace board_window
