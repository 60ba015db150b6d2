#!/usr/bin/env bash
# Builds the shipped history (data/resultados): each game's JSON history imported by KEMBRA itself
# (`resultados importar --formato json`) in an empty work folder, and the results files it writes copied.
# Usage: tools/historicos/gera_historicos.sh PATH_TO_kembra-cli FOLDER_OF_JSON_FILES
set -eu
cli=$(realpath "${1:?kembra-cli}")
origem=$(realpath "${2:?pasta dos arquivos JSON}")
aqui=$(cd "$(dirname "$0")" && pwd)
destino="$aqui/../../data/resultados"
trabalho=$(mktemp -d)
trap 'rm -rf "$trabalho"' EXIT
# The import must not start from an installed history.
export KEMBRA_DADOS="$trabalho/sem-dados"
# Super Sete keeps no results file; its history is not shipped.
for par in mega-sena:MS quina:QI lotofacil:LF lotomania:LM dupla-sena:DS timemania:TM dia-de-sorte:DDS \
  mais-milionaria:MM; do
  (cd "$trabalho" && "$cli" resultados importar --formato json --jogo "${par#*:}" "$origem/${par%%:*}.json")
done
mkdir -p "$destino"
cp "$trabalho"/Kembra_Results/*.txt "$destino/"
cp "$origem/LICENSE" "$destino/LICENSE"
ls -l "$destino"
