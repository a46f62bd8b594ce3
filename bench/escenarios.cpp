/*
 * Builds what the benchmarks time on: a temporary folder with a "BMP" subfolder and a database
 * opened in it, filled either with the sample catalogue or with a small hand-made one for the
 * largest panel. On top of that come designed boards, boards with 500 generated annotations, and
 * catalogues grown by copying rows under new keys. In every constructor the database file is made
 * before abrir() opens it, and base() is only usable after that. Each multiplication reads its
 * rows first and writes all copies in one transaction.
 */
#include "escenarios.h"

#include <QDir>
#include <QHash>
#include <QImage>
#include <functional>
#include <iterator>
#include <random>
#include <stdexcept>

#include "board/conmutadores_modelo.h"
#include "board/layout_ops.h"
#include "database/layout.h"
#include "design/disenyo.h"
#include "platform/prompts/scripted_prompts.h"
#include "sample.h"

namespace bench {

namespace tablas = database::tables;

Carpeta::Carpeta() {
    // Throwing here stops a benchmark from running on a folder that does not exist.
    if (!dir_.isValid()) throw std::runtime_error("no temporary folder");
    // The pictures are saved under "BMP/", so that subfolder must exist before any image is
    // written.
    QDir(dir_.path()).mkpath(QStringLiteral("BMP"));
}

// Only valid once Vane.mdb exists, whether built by the sample or created empty; it replaces any
// database opened before.
void Carpeta::abrir() { base_ = db::Database::open(fichero(QStringLiteral("Vane.mdb")), database::layout()); }

board::EstadoPrograma Carpeta::estado(const QString& compania) const {
    board::EstadoPrograma e;
    e.cia = compania;
    e.ruta_app = ruta();
    // Both zoom fields start at "100", so a run begins with no pending change of scale.
    e.escalar = QStringLiteral("100");
    e.escalar_old = QStringLiteral("100");
    return e;
}

Muestra::Muestra() {
    // Build the file, then draw its pictures, and only then open it.
    sample::buildDatabase(fichero(QStringLiteral("Vane.mdb")));
    sample::drawBitmaps(fichero(QStringLiteral("BMP")));
    abrir();
}

CatalogoMayor::CatalogoMayor() {
    // Created empty with the program's layout; every row below is inserted through the open
    // base().
    db::Database::create(fichero(QStringLiteral("Vane.mdb")), database::layout());
    abrir();
    db::Database& b = base();
    // Ten component types, none with clocks; the components below use four of them.
    for (const char* t : {"M", "T", "TM", "MR", "TR", "AR", "B", "F", "AU", "DT"})
        b.insert(tablas::Tipos_De_Componentes,
                 db::Record({"Codigo", "Descripcion", "N_De_Relojes"}, {t, QStringLiteral("Tipo %1").arg(t), false}));
    // The single company every component line below refers to.
    b.insert(tablas::Companyias_Electricas,
             db::Record({"Codigo", "Descripcion", "P_Mo_y_Tri_Juntos", "Alt_Max_Columna", "Alt_Min_Suelo",
                         "Tol_Contador", "P_Num_Mono", "P_Num_Tri", "P_Uni_Act_Rea"},
                        {kCompania, "Compañía mayor", true, 1600, 300, 100, true, true, true}));
    struct Componente {
        const char* codigo;
        const char* tipo;
        int mono;
        int altura;
    };
    // Four components: a fuse and a terminal unit 33 high, and active/reactive units and
    // four-meter boxes 99 high, all 540 wide and costing 10.
    for (const Componente& c : {Componente{"FUS", "F", 0, 33}, Componente{"ARU", "AR", 0, 99},
                                Componente{"M4", "M", 4, 99}, Componente{"BOR", "B", 0, 33}}) {
        const QString imagen = QString::fromLatin1(c.codigo) + QStringLiteral(".bmp");
        // Each component gets a 60 x 120 dark grey bitmap named after its code; its Directorio
        // field points to it.
        QImage dibujo(60, 120, QImage::Format_RGB32);
        dibujo.fill(Qt::darkGray);
        dibujo.save(fichero(QStringLiteral("BMP/") + imagen), "BMP");
        b.insert(tablas::Componentes, db::Record({"Codigo", "Descripcion", "Tipo_Componente", "N_Conta_Monofasicos",
                                                  "N_Conta_Trifasicos", "Altura", "Anchura", "Directorio", "Coste"},
                                                 {c.codigo, QStringLiteral("Componente %1").arg(c.codigo), c.tipo,
                                                  c.mono, 0, c.altura, 540, imagen, 10.0}));
        // One line per component, for the one company, with option 2.
        b.insert(tablas::Componentes_Lineas, db::Record({"Codigo", "Companyia", "Opcion"}, {c.codigo, kCompania, 2}));
    }
}

board::BoardModel pizarra_para(const QString& mono, const QString& tri, const QString& ar) {
    board::BoardModel p;
    // The model is prepared first and the meter counts are set on the prepared model.
    p.preparar_apertura();
    p.elementos = {mono, tri, ar};
    return p;
}

void disenyar(board::BoardModel& pizarra, board::EstadoPrograma& estado, db::Database& base) {
    // Any message this recorder holds after the design makes the design count as failed, even when
    // disenyo_automatico returned true.
    prompts::ScriptedPrompts avisos;
    board::ConmutadoresModelo conmutadores(pizarra, estado);
    if (!design::disenyo_automatico(pizarra, estado, base, conmutadores) || !avisos.messages().isEmpty())
        throw std::runtime_error("the design failed");
}

namespace {

// Words of the trade and of everyday Spanish, as users write them on a board: one in three or
// so carries an accent or ñ; the short ones that join them carry none.
const char16_t* const kPalabras[] = {
    u"acometida", u"alimentación", u"armario", u"ascensor", u"alumbrado", u"año", u"batería",
    u"bornes", u"caja", u"cajón", u"cálculo", u"canalización", u"centralización", u"circuito",
    u"compañía", u"comprobación", u"conexión", u"conductor", u"contador", u"contadores", u"cuadro",
    u"derivación", u"diferencial", u"dirección", u"edificio", u"eléctrica", u"embarrado",
    u"empalme", u"escalera", u"España", u"fase", u"fusible", u"fusibles", u"garaje", u"general",
    u"individual", u"instalación", u"interruptor", u"línea", u"líneas", u"local", u"maniobra",
    u"medida", u"módulo", u"módulos", u"monofásico", u"montaje", u"neutro", u"número", u"obra",
    u"pequeña", u"planta", u"portal", u"potencia", u"protección", u"puerta", u"reactiva",
    u"revisión", u"salida", u"sección", u"señal", u"señalización", u"situación", u"sótano",
    u"suministro", u"tarifa", u"técnico", u"tensión", u"tierra", u"trifásico", u"unidad",
    u"vivienda", u"viviendas", u"zona", u"además", u"según", u"también", u"después", u"aquí",
    u"izquierda", u"derecha", u"mañana", u"rápido", u"útil", u"nueva", u"antigua", u"primera",
    u"segunda", u"baja", u"alta", u"libre", u"reserva", u"cambio", u"montada", u"pendiente"};
const char16_t* const kEnlaces[] = {u"de", u"del", u"la", u"el", u"los", u"las", u"en", u"con", u"por",
                                    u"para", u"y", u"a", u"sin", u"sobre", u"cada", u"una", u"un",
                                    u"que", u"se", u"no", u"hasta", u"entre", u"junto", u"al"};

// The board of pizarra_para("96", "0", "200") designed and laid out, with its 500 annotations
// in use, annotation i holding texto(i).
board::BoardModel pizarraConTextos(board::EstadoPrograma& estado, db::Database& base,
                                   const std::function<QString(int)>& texto) {
    board::BoardModel p = pizarra_para(QStringLiteral("96"), QStringLiteral("0"), QStringLiteral("200"));
    // Laid out automatically and centred, as the design dialog leaves a new board, in the board
    // window as the program shows it maximised on a screen of 1,600 x 1,000 pixels at 96 to
    // the inch: 1,600 x 870 pixels inside, in millimetres. The layout origin is found first, as
    // the design dialog's zoom finds it.
    estado.automatico = {true, true};
    // Pixels to millimetres at 96 to the inch: 1600 * 25.4 / 96 = 423.3 mm wide and 870 * 25.4 /
    // 96 = 230.2 mm high.
    p.ancho_interior = 1600 * 25.4 / 96;
    p.alto_interior = 870 * 25.4 / 96;
    disenyar(p, estado, base);
    // The origin must be known before the boxes are placed.
    board::calcular_origen(p, estado);
    board::ordenar_cajas(p, estado);
    for (int i = 1; i <= board::kAnotaciones; ++i) {
        board::Anotacion& a = p.crear_texto(i);
        a.texto = texto(i);
        // Annotations fill rows of 100: annotation 250 sits at left 50, top 2, each 40 x 10.
        a.left = i % 100;
        a.top = i / 100;
        a.width = 40;
        a.height = 10;
        a.visible = true;
        // Marks annotation i as used, so the board counts it among its texts.
        p.cuadros_usados(i) = 1;
    }
    return p;
}

}  // namespace

QString texto_usuario(int semilla, int largo) {
    // The generator is the standard's own, so every machine draws the same texts.
    std::mt19937 azar(static_cast<std::mt19937::result_type>(semilla) * 7919u + 1u);
    // Picks an entry as the next draw modulo the list's length.
    const auto tomar = [&azar](const auto& lista) { return lista[azar() % std::size(lista)]; };
    QString t;
    // The loop may pass `largo` by up to one word and its punctuation before the cut below.
    t.reserve(largo + 20);
    bool mayuscula = true;
    // Whole words are appended until the length reaches `largo`; the cut below may end mid-word.
    // With a `largo` of 0 the loop never runs.
    while (t.size() < largo) {
        // Two words of the trade to one joining word, as in a sentence.
        QString palabra = QString::fromUtf16(azar() % 3 == 0 ? tomar(kEnlaces) : tomar(kPalabras));
        if (mayuscula) palabra[0] = palabra[0].toUpper();
        t += palabra;
        mayuscula = false;
        // Out of 16 draws: one ends a sentence, one adds a comma, one ends the sentence with CR
        // LF, and the other 13 add a space. Only the full stops bring a capital.
        switch (azar() % 16) {
        case 0:
            t += QStringLiteral(". ");
            mayuscula = true;
            break;
        case 1: t += QStringLiteral(", "); break;
        case 2:
            t += QStringLiteral(".\r\n");
            mayuscula = true;
            break;
        default: t += QLatin1Char(' '); break;
        }
    }
    t.truncate(largo);
    return t;
}

board::BoardModel pizarra_mayor(board::EstadoPrograma& estado, db::Database& base) {
    // The seed is the annotation's number, so each of the 500 texts differs.
    return pizarraConTextos(estado, base, [](int i) { return texto_usuario(i, 2000); });
}

board::BoardModel pizarra_mayor_repetida(board::EstadoPrograma& estado, db::Database& base) {
    return pizarraConTextos(estado, base, [](int) { return QString(2000, QLatin1Char('x')); });
}

namespace {

// A new key of three characters for copy n (from 0) of a company or a component type: "0"
// and two letters or figures, which no code of the sample has.
QString codigoCorto(int n) { return QStringLiteral("0") + QString::number(n, 36).toUpper().rightJustified(2, QLatin1Char('0')); }

}  // namespace

void multiplicar_catalogo(db::Database& base, int veces) {
    // All rows are read before the transaction starts, so only originals are copied, never copies
    // made in this call.
    const auto filas = [&](const char* tabla) { return base.rows(QString::fromLatin1(tabla)); };
    const auto companias = filas(tablas::Companyias_Electricas);
    const auto tipos = filas(tablas::Tipos_De_Componentes);
    const auto componentes = filas(tablas::Componentes);
    const auto lineas = filas(tablas::Componentes_Lineas);
    const auto adicionales = filas(tablas::Componentes_Adicionales);
    const auto formulas = filas(tablas::Formulas);
    QHash<QString, int> lugarCompania;
    for (int i = 0; i < companias.size(); ++i) lugarCompania.insert(companias[i].text(QStringLiteral("Codigo")), i);
    // Copy k (from 1) of each key.
    const auto compania = [&](const QString& codigo, int k) {
        const auto it = lugarCompania.constFind(codigo);
        return it == lugarCompania.constEnd() ? codigo : codigoCorto((k - 1) * int(companias.size()) + *it);
    };
    // Appends k in base 36 on two figures: copy 10 of "FUS" becomes "FUS0A".
    const auto componente = [](const QString& codigo, int k) {
        return codigo + QString::number(k, 36).toUpper().rightJustified(2, QLatin1Char('0'));
    };
    // Copy 3 of id 7 becomes 307.
    const auto adicional = [](const QVariant& id, int k) { return id.toInt() + 100 * k; };

    db::Transaction t(base);
    const auto copiar = [&](const char* tabla, const QVector<db::Record>& origen,
                            const std::function<void(db::Record&, int)>& cambiar) {
        // A table with no rows is skipped, since the column names are taken from its first row.
        if (origen.isEmpty()) return;
        db::Insercion poner(base, QString::fromLatin1(tabla), origen.first().names());
        // Copies 1 to veces - 1 are made, so veces 1 inserts nothing.
        for (int k = 1; k < veces; ++k)
            for (db::Record fila : origen) {
                cambiar(fila, k);
                poner.add(std::span<const QVariant>(fila.values().constData(), fila.values().size()));
            }
    };
    copiar(tablas::Companyias_Electricas, companias, [&](db::Record& f, int k) {
        f.set(QStringLiteral("Codigo"), compania(f.text(QStringLiteral("Codigo")), k));
    });
    // One counter runs across all copies, so every copied type gets its own key whatever k is.
    int n = 0;
    copiar(tablas::Tipos_De_Componentes, tipos, [&](db::Record& f, int) { f.set(QStringLiteral("Codigo"), codigoCorto(n++)); });
    copiar(tablas::Componentes, componentes, [&](db::Record& f, int k) {
        f.set(QStringLiteral("Codigo"), componente(f.text(QStringLiteral("Codigo")), k));
    });
    // A line's component and company move to the same copy k, so copy k of a component is rated by
    // copy k of each company.
    copiar(tablas::Componentes_Lineas, lineas, [&](db::Record& f, int k) {
        f.set(QStringLiteral("Codigo"), componente(f.text(QStringLiteral("Codigo")), k));
        f.set(QStringLiteral("Companyia"), compania(f.text(QStringLiteral("Companyia")), k));
    });
    copiar(tablas::Componentes_Adicionales, adicionales, [&](db::Record& f, int k) {
        f.set(QStringLiteral("COMP_ID"), adicional(f.value(QStringLiteral("COMP_ID")), k));
    });
    copiar(tablas::Formulas, formulas, [&](db::Record& f, int k) {
        f.set(QStringLiteral("COMP_ID"), adicional(f.value(QStringLiteral("COMP_ID")), k));
        f.set(QStringLiteral("Ref_CiaEle"), compania(f.text(QStringLiteral("Ref_CiaEle")), k));
    });
    t.commit();
}

void multiplicar_companias(db::Database& base, int veces) {
    // The first row of each table names the columns, so both tables need at least one row.
    const auto companias = base.rows(QString::fromLatin1(tablas::Companyias_Electricas));
    const auto lineas = base.rows(QString::fromLatin1(tablas::Componentes_Lineas));
    QHash<QString, int> lugar;
    for (int i = 0; i < companias.size(); ++i) lugar.insert(companias[i].text(QStringLiteral("Codigo")), i);
    db::Transaction t(base);
    db::Insercion ponerCompania(base, QString::fromLatin1(tablas::Companyias_Electricas), companias.first().names());
    db::Insercion ponerLinea(base, QString::fromLatin1(tablas::Componentes_Lineas), lineas.first().names());
    for (int k = 1; k < veces; ++k) {
        for (db::Record f : companias) {
            // The same key scheme as the companies of multiplicar_catalogo, so a company's copy k
            // gets the same code in both.
            f.set(QStringLiteral("Codigo"), codigoCorto((k - 1) * int(companias.size()) + lugar.value(f.text(QStringLiteral("Codigo")))));
            ponerCompania.add(std::span<const QVariant>(f.values().constData(), f.values().size()));
        }
        for (db::Record f : lineas) {
            const QString cia = f.text(QStringLiteral("Companyia"));
            // Lines of a company that is not in the table are not copied.
            if (!lugar.contains(cia)) continue;
            f.set(QStringLiteral("Companyia"), codigoCorto((k - 1) * int(companias.size()) + lugar.value(cia)));
            ponerLinea.add(std::span<const QVariant>(f.values().constData(), f.values().size()));
        }
    }
    t.commit();
}

MuestraPor::MuestraPor(int veces, bool soloCompanias) {
    // The sample has been built and opened by Muestra's constructor by now; veces 1 leaves it as
    // it is.
    if (soloCompanias)
        multiplicar_companias(base(), veces);
    else
        multiplicar_catalogo(base(), veces);
}

void ampliar_catalogo(db::Database& base, int total) {
    // The first component is the model for every new one, so all share its type and picture.
    const auto modelo = base.selectOne(QStringLiteral("SELECT * FROM {Componentes}"));
    const auto companias = base.select(QStringLiteral("SELECT {Companyias_Electricas.Codigo} FROM {Companyias_Electricas}"));
    db::Transaction t(base);
    // Starts at the current count, so a `total` no larger than it adds nothing. Codes run
    // GEN00042, with QZ42 for n = 42.
    for (int n = base.rowCount(tablas::Componentes); n < total; ++n) {
        db::Record fila = *modelo;
        const QString codigo = QStringLiteral("GEN%1").arg(n, 5, 10, QLatin1Char('0'));
        fila.set(QStringLiteral("Codigo"), codigo);
        fila.set(QStringLiteral("Codigo_QZ"), QStringLiteral("QZ%1").arg(n));
        base.insert(tablas::Componentes, fila);
        // One line with option 1 for every company read before the loop.
        for (const db::Record& c : companias)
            base.insert(tablas::Componentes_Lineas, db::Record({"Codigo", "Companyia", "Opcion"}, {codigo, c.value(0), 1}));
    }
    t.commit();
}

}  // namespace bench
