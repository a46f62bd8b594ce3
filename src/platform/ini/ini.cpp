#include "platform/ini/ini.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>
#include <QStandardPaths>
#include <QStringDecoder>
#include <QStringEncoder>
#include <QStringList>

namespace ini {

namespace {

// The profile functions trim blanks and tabs only.
QString recortar(const QString& s) {
    int ini = 0, fin = s.size();
    while (ini < fin && (s[ini] == QLatin1Char(' ') || s[ini] == QLatin1Char('\t'))) ++ini;
    while (fin > ini && (s[fin - 1] == QLatin1Char(' ') || s[fin - 1] == QLatin1Char('\t'))) --fin;
    return s.mid(ini, fin - ini);
}

bool mismoNombre(const QString& a, const QString& b) {
    return QString::compare(recortar(a), recortar(b), Qt::CaseInsensitive) == 0;
}

bool tieneSaltoDeLinea(const QString& s) {
    return s.contains(QLatin1Char('\n')) || s.contains(QLatin1Char('\r'));
}

// The file as lines, with what it takes to write it back as it was.
struct Contenido {
    QStringList lineas;
    QString finDeLinea = QStringLiteral("\n");
    bool terminaEnSalto = true;   // the last line ends with a line break
    bool bom = false;
    bool latin1 = false;          // not UTF-8: read and written byte for byte as Latin-1
};

Contenido desdeBytes(const QByteArray& bytes) {
    Contenido c;
    QByteArray datos = bytes;
    if (datos.startsWith("\xEF\xBB\xBF")) {
        c.bom = true;
        datos.remove(0, 3);
    }
    QStringDecoder utf8(QStringDecoder::Utf8);
    QString texto = utf8.decode(datos);
    if (utf8.hasError()) {
        // A file written in a Windows code page: Latin-1 keeps every byte as it is.
        c.latin1 = true;
        texto = QString::fromLatin1(datos);
    }
    // Lines end at CR LF, LF or a CR alone; the file is written back with the break it uses
    // (CR LF when it has any, CR when it has nothing else).
    if (texto.contains(QStringLiteral("\r\n")))
        c.finDeLinea = QStringLiteral("\r\n");
    else if (texto.contains(QLatin1Char('\r')) && !texto.contains(QLatin1Char('\n')))
        c.finDeLinea = QStringLiteral("\r");
    texto.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    texto.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    if (texto.isEmpty()) return c;
    c.terminaEnSalto = texto.endsWith(QLatin1Char('\n'));
    if (c.terminaEnSalto) texto.chop(1);
    c.lineas = texto.split(QLatin1Char('\n'));
    return c;
}

QByteArray aBytes(const Contenido& c) {
    QString texto = c.lineas.join(c.finDeLinea);
    if (!c.lineas.isEmpty() && c.terminaEnSalto) texto += c.finDeLinea;
    QByteArray datos;
    bool hecho = false;
    if (c.latin1) {
        // Kept in its own encoding while the new value fits it; otherwise the whole file
        // goes to UTF-8, which holds every character of it.
        QStringEncoder latin1(QStringEncoder::Latin1);
        datos = latin1.encode(texto);
        hecho = !latin1.hasError();
        // Once the bytes UTF-8 could not read are gone, the rest would be read as UTF-8 on
        // the next read and mean other characters: then UTF-8 it is.
        if (hecho) {
            QStringDecoder utf8(QStringDecoder::Utf8);
            const QString releido = utf8.decode(datos);
            if (!utf8.hasError() && releido != texto) hecho = false;
        }
    }
    if (!hecho) datos = texto.toUtf8();
    if (c.bom) datos.prepend("\xEF\xBB\xBF");
    return datos;
}

// The section name of a header line "[name]", or nothing when the line is no header.
bool cabecera(const QString& linea, QString* nombre) {
    const QString t = recortar(linea);
    if (!t.startsWith(QLatin1Char('['))) return false;
    const int cierre = t.lastIndexOf(QLatin1Char(']'));
    *nombre = recortar(cierre < 0 ? t.mid(1) : t.mid(1, cierre - 1));
    return true;
}

// A key line "name=value" (or a bare "name"); comments and blank lines are none.
bool lineaClave(const QString& linea, QString* nombre, QString* valor) {
    const QString t = recortar(linea);
    if (t.isEmpty() || t.startsWith(QLatin1Char(';'))) return false;
    const int igual = t.indexOf(QLatin1Char('='));
    *nombre = recortar(igual < 0 ? t : t.left(igual));
    *valor = igual < 0 ? QString() : recortar(t.mid(igual + 1));
    return true;
}

// Where the first section of that name lies: its header line, and the line after its last
// line. -1 when there is none.
struct Lugar {
    int cabecera = -1;
    int fin = -1;
    int clave = -1;        // the first line of the key within the section, -1 when none
    QString nombreClave;   // the key as the file spells it
    QString valor;
};

Lugar buscar(const QStringList& lineas, const QString& seccion, const QString& clave) {
    Lugar l;
    for (int i = 0; i < lineas.size(); ++i) {
        QString nombre;
        if (!cabecera(lineas[i], &nombre)) continue;
        if (l.cabecera >= 0) {
            l.fin = i;
            break;
        }
        if (mismoNombre(nombre, seccion)) l.cabecera = i;
    }
    if (l.cabecera < 0) return l;
    if (l.fin < 0) l.fin = lineas.size();
    for (int i = l.cabecera + 1; i < l.fin; ++i) {
        QString nombre, valor;
        if (lineaClave(lineas[i], &nombre, &valor) && mismoNombre(nombre, clave)) {
            l.clave = i;
            l.nombreClave = nombre;
            l.valor = valor;
            break;
        }
    }
    return l;
}

bool esNombreSinCarpeta(const QString& fichero) {
    return !fichero.contains(QLatin1Char('/')) && !fichero.contains(QLatin1Char('\\'));
}

QString carpetaConfiguracion() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
}

}  // namespace

QString rutaIni() { return QDir(carpetaConfiguracion()).filePath(kFicheroIni); }

QString rutaFichero(const QString& fichero) {
    return esNombreSinCarpeta(fichero) ? QDir(carpetaConfiguracion()).filePath(fichero) : fichero;
}

QString leer_ini(const QString& fichero, const QString& seccion, const QString& clave) {
    QFile f(rutaFichero(fichero));
    if (!f.open(QIODevice::ReadOnly)) return {};
    const Contenido c = desdeBytes(f.readAll());
    const Lugar l = buscar(c.lineas, seccion, clave);
    if (l.clave < 0) return {};
    QString v = l.valor;
    // A value between a pair of the same quotes comes back without them.
    if (v.size() >= 2 && (v.front() == QLatin1Char('"') || v.front() == QLatin1Char('\'')) && v.back() == v.front())
        v = v.mid(1, v.size() - 2);
    if (v.size() > kMaxValor) {
        // Never cut a character in two halves.
        v.truncate(v.at(kMaxValor - 1).isHighSurrogate() ? kMaxValor - 1 : kMaxValor);
    }
    return v;
}

void escribir_ini(const QString& fichero, const QString& seccion, const QString& clave, const QString& valor) {
    if (tieneSaltoDeLinea(seccion) || tieneSaltoDeLinea(clave) || tieneSaltoDeLinea(valor)) return;
    const QString ruta = rutaFichero(fichero);
    if (esNombreSinCarpeta(fichero)) QDir().mkpath(carpetaConfiguracion());

    Contenido c;
    QByteArray antes;
    QFile actual(ruta);
    const bool existe = actual.exists();
    if (existe) {
        // A file that is there but cannot be read is left alone rather than replaced.
        if (!actual.open(QIODevice::ReadOnly)) return;
        antes = actual.readAll();
        c = desdeBytes(antes);
        actual.close();
    }

    const Lugar l = buscar(c.lineas, seccion, clave);
    if (l.clave >= 0) {
        c.lineas[l.clave] = l.nombreClave + QLatin1Char('=') + valor;
    } else if (l.cabecera >= 0) {
        // After the section's last line that is not blank.
        int donde = l.fin;
        while (donde > l.cabecera + 1 && recortar(c.lineas[donde - 1]).isEmpty()) --donde;
        c.lineas.insert(donde, recortar(clave) + QLatin1Char('=') + valor);
    } else {
        if (!c.lineas.isEmpty() && !recortar(c.lineas.last()).isEmpty()) c.lineas << QString();
        c.lineas << QLatin1Char('[') + recortar(seccion) + QLatin1Char(']') << recortar(clave) + QLatin1Char('=') + valor;
    }
    c.terminaEnSalto = true;

    // A file that already reads so is not written again (the start-up writes its counter back
    // unchanged every time).
    const QByteArray despues = aBytes(c);
    if (existe && despues == antes) return;
    QSaveFile nuevo(ruta);
    if (!nuevo.open(QIODevice::WriteOnly)) return;
    nuevo.write(despues);
    nuevo.commit();
}

}  // namespace ini
