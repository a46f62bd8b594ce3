/*
 * Defines each text as a C++17 inline variable at namespace scope, so every translation unit that
 * includes this header shares one QString object instead of holding its own copy. QStringLiteral
 * builds the string data at compile time, so setting up the constants converts nothing at
 * start-up. No text here is formatted or joined. Where a text ends in a space, opens a question
 * without closing it, or carries %1 and %2, the caller completes it. kCeldaLarga names %2 before
 * %1 in its wording, but QString::arg fills the lowest-numbered marker first, so the first arg
 * call must pass the company code.
 */
#pragma once
// The texts the catalogue windows show: captions, status-line hints, messages and questions,
// written once here so that windows and tests use the same words.

#include <QString>

namespace catalogue::textos {

// ---- shared by the record-maintenance windows ----
inline const QString kAnyadiendo = QStringLiteral("Añadiendo");
inline const QString kModificando = QStringLiteral("Modificando");
inline const QString kBorrar = QStringLiteral("Borrar");
inline const QString kPrincipio = QStringLiteral("Principio de Fichero");
inline const QString kFinal = QStringLiteral("Final de Fichero");

inline const QString kErrorAnyadiendo = QStringLiteral("Error Añadiendo. Abandono Operación");
inline const QString kErrorModificando = QStringLiteral("Error Modificando. Abandono Operación");
inline const QString kNoPuedoBorrar = QStringLiteral("No puedo borrar el registro.");
inline const QString kNoEncontrado = QStringLiteral("Registro No Encontrado");
inline const QString kPreguntaBorrar = QStringLiteral("¿Desea Borrar el Registro Actual?");
inline const QString kErrorGrafico = QStringLiteral("Ha Habido un error con el Gráfico");
inline const QString kReintente = QStringLiteral("Ha Habido un Error. Reintente de nuevo por favor.");
// kListo and kListoBlanco differ only by the trailing space of the second, so an exact comparison
// against the status text treats them as different values; use whichever one the comparing code
// expects.
inline const QString kListo = QStringLiteral("Listo");
inline const QString kListoBlanco = QStringLiteral("Listo ");
// A picture file that exists but cannot be read as a picture.
inline const QString kImagenNoValida = QStringLiteral("Imagen no válida");
// The folder of pictures cannot be listed.
inline const QString kSinCarpetaBmp = QStringLiteral("No se encuentra la ruta de acceso");

// ---- captions and question titles ----
inline const QString kTituloTipos = QStringLiteral("Tipos de Componentes");
// Differs from kTituloTipos only in the capital of "De", and the two are separate literals, so a
// case-sensitive match on the caption succeeds with this one and fails with the other.
inline const QString kCaptionTipos = QStringLiteral("Tipos De Componentes");
inline const QString kCaptionCias = QStringLiteral("Compañías Eléctricas");
inline const QString kCaptionCompo = QStringLiteral("Componentes SELVANE");
inline const QString kCaptionAdicionales = QStringLiteral("Componentes Adicionales");
// The upper-case form of kCaptionAdicionales, kept as its own literal, so renaming the window
// means changing both.
inline const QString kBannerAdicionales = QStringLiteral("COMPONENTES ADICIONALES");
inline const QString kTituloVariables = QStringLiteral("Componentes Variables");
inline const QString kTituloSelvane = QStringLiteral("Sistema SELVANE");
inline const QString kCaptionListacompo = QStringLiteral("Componentes");

// ---- component types window ----
inline const QString kCargandoTipos = QStringLiteral("Cargando el Formulario Tipos de Componentes");
inline const QString kPistaCodigoTipo = QStringLiteral("Introduzca el Código del Tipo de Componente");
inline const QString kPistaDescripcionTipo = QStringLiteral("Introduzca la Descripción del Tipo de Componente");
// This hint and the next two end in a space, unlike the code and description hints above them; a
// check for the exact text must include that space.
inline const QString kPistaMonoTipo =
    QStringLiteral("¿Puede llevar contadores Monofásicos el Tipo de Componente? ");
inline const QString kPistaTriTipo = QStringLiteral("¿Puede llevar contadores Trifásicos el Tipo de Componente? ");
inline const QString kPistaRelojTipo = QStringLiteral("¿Incluye reloj el Tipo de Componente? ");
inline const QString kPistaSimbolo =
    QStringLiteral("Introduzca el nombre del Fichero del Símbolo del Componente. ^^Mirar Ficheros.");
inline const QString kClaveDuplicada = QStringLiteral("Clave Única Duplicada. Cámbiela por favor.");
// The first sentence of kReintente, written out again instead of shared, so editing either one
// leaves the other as it was.
inline const QString kHaHabidoError = QStringLiteral("Ha Habido un Error.");
inline const QString kTipoEnUso = QStringLiteral("No puede borrar este tipo de componente porque se utiliza.");

// ---- companies window ----
inline const QString kCargandoCias = QStringLiteral("Cargando el Formulario Compañías Eléctricas");
inline const QString kPistaCodigoCia = QStringLiteral("Introduzca el Código de la Compañía Eléctrica");
inline const QString kPistaDescripcionCia = QStringLiteral("Introduzca la Descripción de la Compañía Eléctrica");
inline const QString kPistaAltMax = QStringLiteral("Introduzca la Altura Máxima de la columna");
inline const QString kPistaAltMin = QStringLiteral("Introduzca la Altura Mínima de la columna al Suelo");
inline const QString kPistaTolerancia = QStringLiteral("Introduzca la Tolerancia máxima de la columna");
inline const QString kPistaAnagrama =
    QStringLiteral("Introduzca el nombre del Fichero del Anagrama de la Cia. Eléctrica. ^^Mirar Ficheros.");
inline const QString kFaltaCodigoCia = QStringLiteral("Necesita entrar un Código para la Compañía Eléctrica.");
inline const QString kFaltaDescripcionCia =
    QStringLiteral("Necesita entrar una Descripción para la Compañía Eléctrica.");
inline const QString kAltMaxMal = QStringLiteral("Introduzca la Altura Máxima de la Columna correctamente.");
inline const QString kAltMinMal = QStringLiteral("Introduzca la Altura Mínima de la Columna al Suelo correctamente.");
inline const QString kToleranciaMal = QStringLiteral("Introduzca la Tolerancia Máxima de la Columna correctamente.");
// Ends in a space and has no closing question mark, so on its own it is the start of a sentence
// rather than a whole question.
inline const QString kPreguntaUnidades = QStringLiteral("El programa Cambiará los datos de todas las Unidades ");
inline const QString kObligatorio = QStringLiteral("Obligatorio");
// The same word that database::nombreOpcion returns for Recomendado, but a separate literal, so
// the two match only while both are spelt alike.
inline const QString kRecomendado = QStringLiteral("Recomendado");
inline const QString kCiaConRecomendados =
    QStringLiteral("No Puedo borrar esta Compañía porque tiene componentes recomendados");
inline const QString kBloqueoCia = QStringLiteral("Error posiblemente de bloqueo.");
// ventanas.cpp writes its own "Error " before a failure's text instead of this prefix, so the two
// kinds of error message differ in form.
inline const QString kErrorPrefijo = QStringLiteral("Error : ");

// ---- acceptance grids ----
inline const QString kNoCambiarRecomendado =
    QStringLiteral("No puede Cambiar el Valor. Producto Expresamente Recomendado por la Compañía Eléctrica.");
inline const QString kNoCambiarSoloOtro = QStringLiteral("No puede Cambiar el Valor. La compañía sólo permite otro componente");
inline const QString kNoActualizar = QStringLiteral("No puede actualizar este registro en este momento.");
// The numbers listed match database::Opcion in codes.h (NoAceptado 0, Recomendado 1, Aceptado 2);
// renumbering the enum without changing this text would make the hint wrong.
inline const QString kPistaOpcion = QStringLiteral("Introduzca 0) No Aceptado, 1) Recomendado, 2) Aceptado.");
inline const QString kPistaRejillaCiaCodigo = QStringLiteral("Introduzca el Código del Componente.");
inline const QString kPistaRejillaCiaDescripcion = QStringLiteral("Introduzca la Descripción del Componente.");
inline const QString kPistaRejillaCompoCodigo = QStringLiteral("Introduzca el Código de la Compañía Eléctrica.");
inline const QString kPistaRejillaCompoDescripcion = QStringLiteral("Introduzca la Compañía Eléctrica.");

// ---- components window ----
inline const QString kCargandoCompo = QStringLiteral("Cargando el Formulario Componentes");
inline const QString kPistaCodigoCompo = QStringLiteral("Introduzca el Código del componente Eléctrico.");
inline const QString kPistaDescripcionCompo = QStringLiteral("Introduzca la Descripción del componente Eléctrico.");
inline const QString kPistaQz = QStringLiteral("Introduzca el Código QZ del Componente.");
inline const QString kPistaTipoCompo = QStringLiteral("Introduzca el Tipo de Componente Eléctrico.");
inline const QString kPistaAnchura = QStringLiteral("Introduzca la Anchura Exterior del Componente.");
inline const QString kPistaMono = QStringLiteral("Introduzca el Nº de Monofásicos soportados.");
inline const QString kPistaCoste = QStringLiteral("Introduzca el Coste del Producto.");
inline const QString kPistaAltura = QStringLiteral("Introduzca la Anchura Interior del Componente.");
inline const QString kPistaTri = QStringLiteral("Introduzca el Nº de Trifásicos soportados.");
inline const QString kFaltaCodigoCompo = QStringLiteral("Necosita entrar un Código para el Componente Eléctrico.");
inline const QString kFaltaDescripcionCompo =
    QStringLiteral("Necesita entrar una Descripción para el Componente Eléctrico.");
inline const QString kFaltaQz = QStringLiteral("Necesita entrar el Código KORVENTAL del Componente.");
inline const QString kTipoMal = QStringLiteral("Introduzca el Tipo de Componente correctamente");
inline const QString kAnchuraMal = QStringLiteral("Introduzca la anchura correctamente");
// The limits 1 to 4 here and 1 to 3 on the next line are part of the wording only, and the text
// stays true only while the check that shows it uses the same limits.
inline const QString kMonoMal = QStringLiteral("Introduzca el Nº De Contadores Monofásicos correctamente (De 1 a 4)");
inline const QString kTriMal = QStringLiteral("Introduzca el Nº De Contadores Trifásicos correctamente (De 1 a 3)");
// Like kPreguntaUnidades, this ends in a space with no closing question mark, so it opens a
// question that the caller finishes.
inline const QString kPreguntaAltura = QStringLiteral("¿Está Seguro que la Altura es ");
inline const QString kAlturaMal = QStringLiteral("Introduzca la altura correctamente");
inline const QString kCompoAceptado =
    QStringLiteral("No puedo borrar este componente porque se recomienda / obliga en alguna Compañía Eléctrica");
inline const QString kBloqueoCompo = QStringLiteral("Ha Habido un error posiblemente de bloqueo");

// ---- additional components window ----
// A formula cell that does not fit its field (10 characters): what the save says before it
// writes anything. %1 the company code, %2 the column's header.
inline const QString kCeldaLarga =
    QStringLiteral("La celda %2 de la Compañía Eléctrica %1 tiene más de 10 caracteres. Corríjala por favor.");
// No key is left for a new additional component.
inline const QString kSinClaveLibre =
    QStringLiteral("No quedan códigos libres para un nuevo Componente Adicional.");

}  // namespace catalogue::textos
