#!/usr/bin/env python3
# Writes docs/nomes.md: each window's and page's objectNames, with the class and file that create them.
import os, re, sys
os.chdir(sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(os.path.abspath(__file__)), '..'))
CTRL = re.compile(r'^(s?Button|s?BitBtn|s?Edit|s?Label|s?CheckBox|s?ComboBox|s?Memo|s?Panel|s?RadioButton|s?Slider|'
                  r's?SpinEdit|s?Gauge|s?PageControl|s?TabSheet|sGroupBox|GroupBox|Image|image|sSpeedButton|MaskEdit|'
                  r'sMaskEdit|Chart|sListBox|ListBox|sStatusBar|Memo|sDBGrid|StringGrid|sStringGrid|Digito|'
                  r'sRichEdit|SynEdit|sTrackBar|TrackBar|sColorSelect|sScrollBox|sBevel|Panel|sRadioGroup|RadioGroup)\w*$')
SET = re.compile(r'(?:(\w+)\s*(?:->|\.)\s*)?setObjectName\((?:QStringLiteral|QLatin1String|QLatin1StringView|QString::fromLatin1)?\(?"([^"]+)"')
LIT = re.compile(r'"([A-Za-z_]\w*)"')
CLS = re.compile(r'^(?:[A-Z]\w+::)?([A-Z]\w+)::\1\(|^class (\w+)[^;]*$', re.M)
linhas = ['# Windows and controls', '',
          'Each window and page of the program, the class and file that build it, and the `objectName` of every',
          'control it creates (the names tests and `kembra --captura --aba` use). Made by `tools/nomes.py`.', '']
for pasta in ('principal', 'abas', 'janelas', 'comum'):
    raiz = os.path.join('src/app', pasta)
    for f in sorted(os.listdir(raiz)):
        if not f.endswith('.cpp'): continue
        caminho = os.path.join(raiz, f)
        texto = open(caminho, encoding='utf-8').read()
        h = caminho[:-4] + '.h'
        classes = []
        if os.path.exists(h):
            classes = [m for m in re.findall(r'^class (\w+)\b[^;\n]*\{', open(h, encoding='utf-8').read(), re.M)
                       if not m.startswith('Q')]
        nomes = []
        membro = {}
        for m in SET.finditer(texto):
            nomes.append(m.group(2))
            if m.group(1) and m.group(1) not in ('this', 'b', 'w', 'r', 'c', 'e', 'l', 't'):
                membro.setdefault(m.group(2), m.group(1))
        ATR = re.compile(r'(\w+)\s*=\s*[\w:<>]+\([^;]*?"([A-Za-z_]\w*)"')
        for m in ATR.finditer(texto):
            if CTRL.match(m.group(2)) or m.group(2) in nomes: membro.setdefault(m.group(2), m.group(1))
        for m in LIT.finditer(texto):
            if CTRL.match(m.group(1)): nomes.append(m.group(1))
        vistos = []
        for n in nomes:
            if n not in vistos: vistos.append(n)
        if not vistos: continue
        linhas.append(f'## `{caminho}` — {", ".join("`%s`" % c for c in classes) or "(helpers)"}')
        linhas.append('')
        linhas.append('| objectName | member |')
        linhas.append('|---|---|')
        for n in vistos:
            linhas.append(f'| `{n}` | ' + (f'`{membro[n]}`' if n in membro and membro[n] != n else '') + ' |')
        linhas.append('')
os.makedirs('docs', exist_ok=True)
open('docs/nomes.md', 'w', encoding='utf-8').write('\n'.join(linhas))
