#!/usr/bin/env python3
"""Shipped library against the best-known sizes: one row per design of the best-known table, the library's
size, the best known and the ratio, then the median and worst ratio and the library's size on disk.
Usage: tools/matrizes/compara.py MELHORES_CONHECIDOS.md [LIBRARY_FOLDER]"""
import os
import re
import statistics
import sys

melhores_md = sys.argv[1]
aqui = os.path.dirname(os.path.abspath(__file__))
biblioteca = sys.argv[2] if len(sys.argv) > 2 else os.path.join(aqui, "..", "..", "data", "matrizes")


def melhores(texto):
    """(v, k, t, m) -> best-known size, from the tables of the note."""
    r = {}
    secao = None
    colunas = []
    for linha in texto.splitlines():
        if linha.startswith("## "):
            m = re.search(r"L\(v,(\d+),(\d+),t\)|C\(v,(\d+),t\)|Tickets of 15", linha)
            secao = linha
            colunas = []
            continue
        if secao is None:
            continue
        if "L(v,6,6,t)" in secao:
            k = m_ = 6
        elif "L(v,5,5,t)" in secao:
            k = m_ = 5
        elif "C(v,6,t)" in secao:
            k, m_ = 6, None
        elif "Tickets of 15" in secao:
            for v, resto in re.findall(r"v=(\d+) ((?:t=\d+: \d+,? ?)+)", linha):
                for t, n in re.findall(r"t=(\d+): (\d+)", resto):
                    r[(int(v), 15, int(t), 15)] = int(n)
            continue
        else:
            continue
        celulas = [c.strip() for c in linha.strip().strip("|").split("|")]
        if len(celulas) < 2 or set(celulas[0]) <= set("-"):
            continue
        if celulas[0] == "v":
            colunas = celulas[1:]
            continue
        if not colunas:
            continue
        for cab, valor in zip(colunas, celulas[1:]):
            if not valor:
                continue
            if cab.startswith("t="):  # rows are v
                v, t = int(celulas[0]), int(cab[2:])
            else:  # rows are t, columns v
                v, t = int(cab), int(celulas[0][2:])
            r[(v, k, t, m_ if m_ else t)] = int(valor)
    return r


def tamanho(v, k, t, m):
    caminho = os.path.join(biblioteca, f"Matriz_{v}_{k}_{t}_{m}.txt")
    if not os.path.exists(caminho):
        return None
    with open(caminho, encoding="latin-1") as f:
        return int(f.readline().split()[0])


conhecidos = melhores(open(melhores_md, encoding="utf-8").read())
razoes = []
print("| desenho | KEMBRA | melhor conhecido | razão |")
print("|---|---|---|---|")
for (v, k, t, m), melhor in sorted(conhecidos.items(), key=lambda x: (x[0][1], x[0][3], x[0][2], x[0][0])):
    n = tamanho(v, k, t, m)
    nome = f"v={v} k={k} t={t} m={m}"
    if n is None:
        print(f"| {nome} | — | {melhor} | não incluída |")
        continue
    razao = n / melhor
    razoes.append(razao)
    print(f"| {nome} | {n} | {melhor} | {razao:.2f} |")
if razoes:
    print(f"\nDesenhos comparados: {len(razoes)}; razão mediana {statistics.median(razoes):.2f}, "
          f"pior {max(razoes):.2f}.")
total = sum(os.path.getsize(os.path.join(biblioteca, a)) for a in os.listdir(biblioteca))
print(f"Biblioteca: {len(os.listdir(biblioteca))} arquivos, {total / 1024:.0f} KiB.")
