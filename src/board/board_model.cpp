/*
 * Implements the board model's checked access. Every 1-based cell, column, edge, box and
 * annotation index is tested first, and a bad one throws Fallo with a Spanish text, so no access
 * leaves the fixed arrays. Boxes and annotations live in ordered maps keyed by index. Each map has
 * an EnUso bit set beside it, which crear_* sets and descargar_* clears, so the lowest free index
 * is found a word at a time. The constructor loads element 0 of both families as the template, and
 * the maximum lookups and new annotations depend on it.
 */
#include "board/board_model.h"

#include <bit>

#include "platform/db/error.h"

namespace board {

namespace {

// The one message shared by every range check in this file.
const QString kFueraDeIntervalo = QStringLiteral("El subíndice está fuera del intervalo");

void comprobar(bool dentro) {
    if (!dentro) throw Fallo(kFueraDeIntervalo);
}

}  // namespace

// Picks the text by the exception's dynamic type: a Fallo's own text first, then the database
// layer's, else what() converted from UTF-8.
QString textoFallo(const std::exception& e) {
    if (auto* f = dynamic_cast<const Fallo*>(&e)) return f->texto();
    if (auto* d = dynamic_cast<const db::Error*>(&e)) return d->text();
    return QString::fromStdString(e.what());
}

// ---- Rejilla ----

Rejilla::Rejilla() = default;

// Both indexes are checked as 1-based and only then shifted to 0-based. celdas_ is indexed row
// first; both sizes are 16, so swapped arguments would still pass the check.
int& Rejilla::matriz(int fila, int columna) {
    comprobar(fila >= 1 && fila <= kFilas && columna >= 1 && columna <= kColumnas);
    return celdas_[fila - 1][columna - 1];
}

int Rejilla::matriz(int fila, int columna) const {
    comprobar(fila >= 1 && fila <= kFilas && columna >= 1 && columna <= kColumnas);
    return celdas_[fila - 1][columna - 1];
}

int& Rejilla::filas_columna(int columna) {
    comprobar(columna >= 1 && columna <= kColumnas);
    return filas_[columna - 1];
}

int Rejilla::filas_columna(int columna) const {
    comprobar(columna >= 1 && columna <= kColumnas);
    return filas_[columna - 1];
}

std::vector<CajaSinCelda>& Rejilla::sin_celda(int columna) {
    comprobar(columna >= 1 && columna <= kColumnas);
    return sin_celda_[columna - 1];
}

const std::vector<CajaSinCelda>& Rejilla::sin_celda(int columna) const {
    comprobar(columna >= 1 && columna <= kColumnas);
    return sin_celda_[columna - 1];
}

// Empties only the grid: the box and annotation maps are left as they are.
void Rejilla::vaciar() {
    for (auto& fila : celdas_) fila.fill(0);
    filas_.fill(0);
    for (auto& cajas : sin_celda_) cajas.clear();
    num_columnas = 0;
}

// ---- BoardModel ----

void BoardModel::EnUso::poner(int i) {
    // Grows the vector just enough to hold word i/64. For example, i = 130 is word 2, bit 2, so
    // the vector becomes 3 words long.
    const size_t palabra = size_t(i) / 64;
    if (palabra >= bits_.size()) bits_.resize(palabra + 1, 0);
    bits_[palabra] |= quint64(1) << (i % 64);
}

// Never shrinks the vector. An index past the last word is already clear, so nothing needs doing.
void BoardModel::EnUso::quitar(int i) {
    const size_t palabra = size_t(i) / 64;
    if (palabra < bits_.size()) bits_[palabra] &= ~(quint64(1) << (i % 64));
}

// countr_one gives the lowest clear bit of the first word that is not full. With all 500
// annotations in use, bits 0 to 500 are set, and word 7 (bits 448 to 500) yields 448 + 53 = 501.
// If every word is full, the answer is the first index past them.
int BoardModel::EnUso::primero_libre() const {
    // Index 0, the template, is always in use: the first clear bit is at 1 or above.
    for (size_t palabra = 0; palabra < bits_.size(); ++palabra)
        if (bits_[palabra] != ~quint64(0)) return int(palabra * 64) + std::countr_one(bits_[palabra]);
    return int(bits_.size() * 64);
}

// Template 0 is inserted and marked in use, so the maps are never empty for rbegin() and
// primero_libre() never answers 0.
BoardModel::BoardModel() {
    imagenes_[0] = Caja{};
    textos_[0] = Anotacion{};
    imagenes_en_uso_.poner(0);
    textos_en_uso_.poner(0);
}

double& BoardModel::limite(int k) {
    comprobar(k >= 0 && k < kLimites);
    return limites_columna[k];
}

double BoardModel::limite(int k) const {
    comprobar(k >= 0 && k < kLimites);
    return limites_columna[k];
}

bool BoardModel::existe_imagen(int i) const { return imagenes_.count(i) > 0; }

Caja& BoardModel::imagen(int i) {
    auto it = imagenes_.find(i);
    if (it == imagenes_.end()) throw Fallo(QStringLiteral("El elemento %1 de la matriz de controles no existe").arg(i));
    return it->second;
}

const Caja& BoardModel::imagen(int i) const {
    auto it = imagenes_.find(i);
    if (it == imagenes_.end()) throw Fallo(QStringLiteral("El elemento %1 de la matriz de controles no existe").arg(i));
    return it->second;
}

// Boxes have no upper index bound, unlike annotations (1 to 500).
Caja& BoardModel::crear_imagen(int i) {
    comprobar(i >= 1);
    if (existe_imagen(i)) throw Fallo(QStringLiteral("El objeto ya está cargado"));
    Caja& caja = imagenes_[i] = Caja{};
    imagenes_en_uso_.poner(i);
    return caja;
}

void BoardModel::descargar_imagen(int i) {
    comprobar(i >= 1);
    // The in-use bit is cleared only after erase removed an element; erase returning 0 means there
    // was none.
    if (imagenes_.erase(i) == 0)
        throw Fallo(QStringLiteral("El elemento %1 de la matriz de controles no existe").arg(i));
    imagenes_en_uso_.quitar(i);
}

// An outside cell throws from the grid check, a 0 cell throws here, and an index that is not
// loaded throws from imagen().
Caja& BoardModel::caja_en(int fila, int columna) {
    const int indice = rejilla.matriz(fila, columna);
    if (indice < 1) throw Fallo(QStringLiteral("La celda (%1, %2) no tiene caja").arg(fila).arg(columna));
    return imagen(indice);
}

const Caja& BoardModel::caja_en(int fila, int columna) const {
    const int indice = rejilla.matriz(fila, columna);
    if (indice < 1) throw Fallo(QStringLiteral("La celda (%1, %2) no tiene caja").arg(fila).arg(columna));
    return imagen(indice);
}

// The largest key of the map; the template keeps it from being empty, so the answer is 0 when no
// box is loaded.
int BoardModel::imagen_maxima() const { return imagenes_.rbegin()->first; }

// Index 0, the template, is left out.
std::vector<int> BoardModel::indices_imagen() const {
    std::vector<int> v;
    for (const auto& [i, caja] : imagenes_)
        if (i >= 1) v.push_back(i);
    return v;
}

bool BoardModel::existe_texto(int i) const { return textos_.count(i) > 0; }

Anotacion& BoardModel::texto(int i) {
    auto it = textos_.find(i);
    if (it == textos_.end()) throw Fallo(QStringLiteral("El elemento %1 de la matriz de controles no existe").arg(i));
    return it->second;
}

const Anotacion& BoardModel::texto(int i) const {
    auto it = textos_.find(i);
    if (it == textos_.end()) throw Fallo(QStringLiteral("El elemento %1 de la matriz de controles no existe").arg(i));
    return it->second;
}

Anotacion& BoardModel::crear_texto(int i) {
    comprobar(i >= 1 && i <= kAnotaciones);
    if (existe_texto(i)) throw Fallo(QStringLiteral("El objeto ya está cargado"));
    // The new annotation copies the template's text, font and colours, then is forced hidden and
    // without its sizing border whatever the template holds.
    Anotacion nueva = textos_.at(0);
    nueva.visible = false;
    nueva.marco_tamanyo = false;
    Anotacion& anotacion = textos_[i] = std::move(nueva);
    textos_en_uso_.poner(i);
    return anotacion;
}

void BoardModel::descargar_texto(int i) {
    comprobar(i >= 1);
    if (textos_.erase(i) == 0)
        throw Fallo(QStringLiteral("El elemento %1 de la matriz de controles no existe").arg(i));
    textos_en_uso_.quitar(i);
}

int BoardModel::texto_maximo() const { return textos_.rbegin()->first; }

std::vector<int> BoardModel::indices_texto() const {
    std::vector<int> v;
    for (const auto& [i, t] : textos_)
        if (i >= 1) v.push_back(i);
    return v;
}

// Index 0 passes the check even though it is not a mark of any annotation.
int& BoardModel::cuadros_usados(int i) {
    comprobar(i >= 0 && i <= kAnotaciones);
    return cuadros_usados_[i];
}

int BoardModel::cuadros_usados(int i) const {
    comprobar(i >= 0 && i <= kAnotaciones);
    return cuadros_usados_[i];
}

// Leaves boxes and annotations loaded; marcar_cambio() bumps the revision so a window redraws.
void BoardModel::preparar_apertura() {
    cuadros_usados_.fill(0);
    v_zoom = QStringLiteral("100");
    v_zoom_old = QStringLiteral("100");
    rejilla.vaciar();
    columnas_sin_sitio.clear();
    primera_activacion = true;
    paleta_abierta = false;
    salir = QStringLiteral("Falso");
    control_sel = 0;
    elemento_sel = 0;
    marcar_cambio();
}

}  // namespace board
