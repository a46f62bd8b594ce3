#pragma once
// The texts of "key=value;" pairs that a box's own row and the format rows hold, and the format
// rows themselves: "FORMATO", "FORMATO1" ... right after an element's rows, each with the next
// 50 characters of its format text, holding what the element's own row cannot give back (an
// exact place or size, an annotation's bold, italic, background, font size and long font
// name). A box row's own Descripcion holds pairs of the same form: its index and the catalogue
// lengths it is drawn from.

#include <QString>
#include <QStringView>
#include <functional>
#include <optional>

#include "projects/filas_comun.h"

namespace projects::filas {

// A text of "key=value;" pairs. The font's name goes last and takes the rest of the text, so
// that a name holding ";" or "=" is kept whole.
inline const QString kClaveIzquierda = QStringLiteral("izquierda");
inline const QString kClaveArriba = QStringLiteral("arriba");
inline const QString kClaveAncho = QStringLiteral("ancho");
inline const QString kClaveAlto = QStringLiteral("alto");
inline const QString kClaveNegrita = QStringLiteral("negrita");
inline const QString kClaveCursiva = QStringLiteral("cursiva");
inline const QString kClaveFondo = QStringLiteral("fondo");
inline const QString kClavePuntos = QStringLiteral("puntos");
inline const QString kClaveFuente = QStringLiteral("fuente=");
// A box row's own pairs: its index and the catalogue lengths it is drawn from. An earlier
// build also marked there, with "oculta=1", a box written while the board could not show it.
inline const QString kClaveIndice = QStringLiteral("indice");
inline const QString kClaveAnchura = QStringLiteral("anchura");
inline const QString kClaveAltura = QStringLiteral("altura");
inline const QString kClaveOculta = QStringLiteral("oculta");

// What a text of pairs holds: each value only when the text gives one that can be read.
struct Formato {
    std::optional<double> izquierda, arriba, ancho, alto, puntos;
    std::optional<bool> negrita, cursiva;
    std::optional<qint64> fondo;
    std::optional<QString> fuente;
    std::optional<int> indice, anchura, altura;
    std::optional<bool> oculta;
};
Formato leerFormato(QStringView texto);
// A colour as the rows keep it (a number field read back as a number); nothing for a value
// that is no colour.
std::optional<qint64> colorDe(const std::optional<double>& v);

// Whether a text is exactly one of the forms the program writes on a box's own row:
// "indice=N" or "indice=N;anchura=N;altura=N", to which an earlier build added ";oculta=1";
// each N a whole number written as the program writes it, nothing else. The mark of a row the
// program wrote for a box, which another program's text matches only by design: a part of
// such a form ("altura=330", "oculta=1", "indice=2;altura=300") is none.
bool sonParesDeCaja(const std::optional<QString>& texto);

class TextoFormato {
public:
    void par(const QString& clave, const QString& valor) { t_ += clave + u'=' + valor + u';'; }
    void numero(const QString& clave, double valor) { par(clave, numeroExacto(valor)); }
    void entero(const QString& clave, int valor) { par(clave, QString::number(valor)); }
    // A value the row's whole number already gives back as it is goes without a pair.
    void si_no_entero(const QString& clave, double valor) {
        if (entero16(valor) != valor) numero(clave, valor);
    }
    QString fin(const QString& fuente) && { return t_ + kClaveFuente + fuente; }
    QString fin() && {
        if (t_.endsWith(u';')) t_.chop(1);
        return std::move(t_);
    }

private:
    QString t_;
};

// The format rows of the element whose row was written last: "FORMATO", "FORMATO1" ... each
// with the next 50 characters of `formato`; none for an empty text.
void filasFormato(const DatosGrabacion& datos, int& linea, const QString& formato,
                  const std::function<void(FilaProyecto&&)>& cada);

// A place or a size kept exactly is taken when it agrees with the whole number stored beside
// it (the rounding the save applies gives that number back) or, where that number is empty
// (the field cannot hold it), when it lies within the board's reach; a size only when it is
// more than nothing.
void ponerLugar(double& destino, const std::optional<double>& exacto, const std::optional<int>& entero);
void ponerTamanyo(double& destino, const std::optional<double>& exacto, const std::optional<int>& entero);

}  // namespace projects::filas
