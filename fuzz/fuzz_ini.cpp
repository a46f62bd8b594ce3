// The ini reader and writer over any file: a read gives at most 254 characters; a write of a
// key gives that value back to the next read, cut to its first 254 characters, and leaves
// every other key's value as it was.

#include <QFile>

#include "comun.h"
#include "platform/ini/ini.h"

namespace {

// Section and key names as the program writes them: letters, digits, "_" and inner blanks.
QString nombre(FuzzedDataProvider& d) {
    static const QString letras = QStringLiteral("abcAB_1 ñ");
    const int n = d.ConsumeIntegralInRange<int>(1, 6);
    QString s;
    for (int i = 0; i < n; ++i) s += letras[d.ConsumeIntegralInRange<int>(0, int(letras.size()) - 1)];
    s = s.trimmed();
    return s.isEmpty() ? QStringLiteral("a") : s;
}

// A value as the program writes one (a counter, a folder) and as the reader gives it back
// whole: at most 254 characters, no line break, no blanks or quote around it, any other
// character (";", "=", "[", accents, characters beyond Latin-1). The blanks go after the cut,
// as a cut may end in one and the reader drops the blanks around a value.
QString valor(FuzzedDataProvider& d) {
    static const QString caracteres = QStringLiteral("aZ09 ;=[]\"'\\/.:ñÁ€日\t");
    const int n = d.ConsumeIntegralInRange<int>(0, 300);
    QString s;
    for (int i = 0; i < n && d.remaining_bytes() > 0; ++i)
        s += caracteres[d.ConsumeIntegralInRange<int>(0, int(caracteres.size()) - 1)];
    s.truncate(ini::kMaxValor);
    while (!s.isEmpty() && (s.front() == QLatin1Char(' ') || s.front() == QLatin1Char('\t') ||
                            s.front() == QLatin1Char('"') || s.front() == QLatin1Char('\'')))
        s.remove(0, 1);
    while (!s.isEmpty() && (s.back() == QLatin1Char(' ') || s.back() == QLatin1Char('\t'))) s.chop(1);
    return s;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::arrancarQt(false);
    FuzzedDataProvider d(data, size);
    const QString seccion = nombre(d), clave = nombre(d);
    const QString otraSeccion = nombre(d), otraClave = nombre(d);
    const QString nuevo = valor(d);
    const bool mismaSeccion = d.ConsumeBool();
    const std::string contenido = d.ConsumeRemainingBytesAsString();

    const QString ruta = fuzz::carpeta().filePath(QStringLiteral("prueba.ini"));
    {
        QFile f(ruta);
        if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)) return 0;
        f.write(contenido.data(), static_cast<qint64>(contenido.size()));
    }

    // Reading any file: never more than the reader's buffer holds.
    const QString otra = mismaSeccion ? seccion : otraSeccion;
    const QString antes = ini::leer_ini(ruta, otra, otraClave);
    FUZZ_CHECK(antes.size() <= ini::kMaxValor, antes);
    (void)ini::leer_ini(ruta, fuzz::texto(d), fuzz::texto(d));

    // A write is read back, and keeps every other key's value.
    ini::escribir_ini(ruta, seccion, clave, nuevo);
    const QString leido = ini::leer_ini(ruta, seccion, clave);
    FUZZ_CHECK(leido == nuevo, QStringLiteral("[%1] %2: '%3' en vez de '%4'").arg(seccion, clave, leido, nuevo));
    const bool mismaClave = QString::compare(otra, seccion, Qt::CaseInsensitive) == 0 &&
                            QString::compare(otraClave, clave, Qt::CaseInsensitive) == 0;
    if (!mismaClave) {
        const QString despues = ini::leer_ini(ruta, otra, otraClave);
        FUZZ_CHECK(despues == antes, QStringLiteral("[%1] %2: '%3' en vez de '%4'").arg(otra, otraClave, despues, antes));
    }

    // A longer value comes back as its first 254 characters.
    const QString largo = nuevo + QString(300, QLatin1Char('x'));
    ini::escribir_ini(ruta, seccion, clave, largo);
    const QString cortado = ini::leer_ini(ruta, seccion, clave);
    FUZZ_CHECK(cortado == largo.left(ini::kMaxValor), QStringLiteral("[%1] %2: '%3'").arg(seccion, clave, cortado));
    return 0;
}
