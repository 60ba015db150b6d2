#!/usr/bin/env bash
# Table of the intensive search against the best-known sizes: design, best known, KEMBRA, seconds to reach it.
# Usage: bench/tabela_otimizador.sh PATH_TO_kembra-cli [SECONDS] [SEED]
set -u
cli=${1:?kembra-cli}
segundos=${2:-60}
semente=${3:-1}
pasta=$(mktemp -d)
trap 'rm -rf "$pasta"' EXIT
# v k t m lambda best-known label
desenhos=(
  "12 6 4 6 1 6 L(12,6,6,4)"
  "15 6 4 6 1 19 L(15,6,6,4)"
  "18 6 4 6 1 42 L(18,6,6,4)"
  "20 6 4 6 1 66 L(20,6,6,4)"
  "12 6 5 6 1 38 L(12,6,6,5)"
  "15 6 5 6 1 142 L(15,6,6,5)"
  "15 5 3 5 1 13 L(15,5,5,3)"
  "20 5 4 5 1 350 L(20,5,5,4)"
  "12 6 4 4 1 41 C(12,6,4)"
  "15 6 4 4 1 117 C(15,6,4)"
  "18 15 13 15 1 6 L(18,15,15,13)"
  "20 15 13 15 1 32 L(20,15,15,13)"
)
printf '| %-16s | %10s | %6s | %8s |\n' "Desenho" "Melhor conhecido" "KEMBRA" "Segundos"
for d in "${desenhos[@]}"; do
  read -r v k t m l melhor nome <<<"$d"
  saida=$("$cli" matriz compactar --v "$v" --k "$k" --t "$t" --m "$m" --premios "$l" --pasta "$pasta" \
          --sem-matriz --nao-gravar --intensiva --segundos "$segundos" --semente "$semente")
  bilhetes=$(sed -n 's/^Bilhetes: //p' <<<"$saida")
  tempo=$(sed -n 's/^Tempo até o menor: \([0-9.]*\) s/\1/p' <<<"$saida")
  printf '| %-16s | %16s | %6s | %8s |\n' "$nome" "$melhor" "$bilhetes" "$tempo"
done
