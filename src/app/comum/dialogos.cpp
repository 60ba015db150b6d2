/*
 * Routes every message box and file dialog through one process-wide test state. When test mode is
 * on, message texts are recorded instead of shown, and answers and file names come from queues;
 * otherwise the standard Qt dialogs run. Warnings and errors go to anota with a prefix before
 * either path. confirma and the file functions each take one queued entry per call, so a test must
 * enqueue answers in the order the prompts happen.
 */
#include "app/comum/dialogos.h"

#include "platform/diario.h"

#include <QFileDialog>
#include <QPushButton>
#include <QMessageBox>
#include <QQueue>

namespace kembra::dialogos {

namespace {
struct EstadoTeste {
    bool ligado = false;
    QQueue<bool> respostas;
    QQueue<QString> arquivos;
    QStringList mostradas;
};
// A function-local static, created on first use and shared by every call in the process. Its state
// carries over between tests: limpaMostradas clears only the recorded texts, not the queues.
EstadoTeste& teste() {
    static EstadoTeste e;
    return e;
}
QString titulo() { return QStringLiteral("KEMBRA"); }

// Returns true only in test mode, after recording the text; callers show the real box only when it
// returns false.
bool registra(const QString& texto) {
    if (!teste().ligado) return false;
    teste().mostradas << texto;
    return true;
}
} // namespace

void mensagem(QWidget* pai, const QString& texto) {
    if (!registra(texto)) QMessageBox::information(pai, titulo(), texto);
}
void informacao(QWidget* pai, const QString& texto) {
    if (!registra(texto)) QMessageBox::information(pai, QStringLiteral("Informação"), texto);
}
void aviso(QWidget* pai, const QString& texto) {
    anota(QStringLiteral("Aviso: ") + texto);
    if (!registra(texto)) QMessageBox::warning(pai, QStringLiteral("Aviso"), texto);
}
void erro(QWidget* pai, const QString& texto) {
    anota(QStringLiteral("Erro: ") + texto);
    if (!registra(texto)) QMessageBox::critical(pai, QStringLiteral("Erro"), texto);
}
bool confirma(QWidget* pai, const QString& texto) {
    // In test mode an empty answer queue means No. Otherwise the next queued answer is taken:
    // after proximaResposta(true), two confirma calls give true and then false.
    if (registra(texto)) return !teste().respostas.isEmpty() && teste().respostas.dequeue();
    QMessageBox caixa(QMessageBox::Question, QStringLiteral("Confirmação"), texto, QMessageBox::NoButton, pai);
    // Yes is recognized by comparing the clicked button with this pointer, so any other way of
    // closing the box counts as No.
    QAbstractButton* sim = caixa.addButton(QStringLiteral("&Sim"), QMessageBox::YesRole);
    caixa.addButton(QStringLiteral("&Não"), QMessageBox::NoRole);
    caixa.exec();
    return caixa.clickedButton() == sim;
}

QString abreArquivo(QWidget* pai, const QString& tituloDialogo, const QString& filtro) {
    if (teste().ligado) return teste().arquivos.isEmpty() ? QString() : teste().arquivos.dequeue();
    return QFileDialog::getOpenFileName(pai, tituloDialogo, QString(), filtro);
}
QStringList abreArquivos(QWidget* pai, const QString& tituloDialogo, const QString& filtro) {
    // In test mode at most one name comes back per call, though the real dialog can return
    // several.
    if (teste().ligado) return teste().arquivos.isEmpty() ? QStringList() : QStringList{teste().arquivos.dequeue()};
    return QFileDialog::getOpenFileNames(pai, tituloDialogo, QString(), filtro);
}
QString escolhePasta(QWidget* pai, const QString& tituloDialogo, const QString& inicio) {
    if (teste().ligado) return teste().arquivos.isEmpty() ? QString() : teste().arquivos.dequeue();
    return QFileDialog::getExistingDirectory(pai, tituloDialogo, inicio);
}
QString salvaArquivo(QWidget* pai, const QString& tituloDialogo, const QString& sugestao, const QString& filtro) {
    if (teste().ligado) return teste().arquivos.isEmpty() ? QString() : teste().arquivos.dequeue();
    return QFileDialog::getSaveFileName(pai, tituloDialogo, sugestao, filtro);
}

// Turning the mode off leaves the queues and recorded texts as they are.
void modoTeste(bool ligado) { teste().ligado = ligado; }
void proximaResposta(bool sim) { teste().respostas.enqueue(sim); }
void proximoArquivo(const QString& nome) { teste().arquivos.enqueue(nome); }
QStringList mostradas() { return teste().mostradas; }
void limpaMostradas() { teste().mostradas.clear(); }

} // namespace kembra::dialogos
