// The session form: builds its repeated parts from the catalog (mental status,
// scores, interventions, risk areas), reads everything into the plain form
// state that record.mjs turns into a session record, keeps the one-line
// summaries of the collapsed groups current, and empties itself on request.
// Nothing typed here is kept anywhere but in the page's controls. Main thread.

import {
  CPT_CODES, DIAGNOSIS_SUGGESTIONS, INSTRUMENTS, INTERVENTIONS, MSE_ELEMENTS,
  OTHER_RISK_AREA, OTHER_SESSION_TYPE, RISK_AREAS, RISK_FIELDS, RISK_LEVELS,
} from './catalog.mjs';
import { cptDurationCheck, riskDenialCheck } from './checks.mjs';
import { byId, el, todayLocal, uniqueId } from './dom.mjs';
import { buildRecord, catalogIntervention, durationMinutes, isZeroDuration, repeatedDiagnosis, sameName } from './record.mjs';
import { severityBand } from './severity.mjs';

// A text field that grows with what it holds, so that nothing typed is ever
// hidden behind its edge. Where the browser sizes fields to their content
// (field-sizing) the style sheet does it; elsewhere the height follows the text.
const SIZES_ITSELF = typeof CSS !== 'undefined' && CSS.supports('field-sizing', 'content');
function growingField(props) {
  const field = el('textarea', { rows: '1', autocomplete: 'off', className: 'grow', ...props });
  if (!SIZES_ITSELF) {
    const fit = () => {
      field.style.height = 'auto';
      field.style.height = `${field.scrollHeight + 2}px`;
    };
    field.addEventListener('input', fit);
    field.addEventListener('focus', fit);
  }
  // A line break has no place in these short answers: Enter adds nothing.
  field.addEventListener('keydown', (event) => {
    if (event.key === 'Enter' && !event.ctrlKey && !event.metaKey) event.preventDefault();
  });
  return field;
}

function fillDatalist(list, options) {
  list.replaceChildren(...options.map((option) => (typeof option === 'string'
    ? el('option', { value: option })
    : el('option', { value: option.code, label: `${option.code} — ${option.label}` }))));
}

export function createForm({ onChange }) {
  const form = byId('session-form');
  const changed = () => {
    refreshSummaries();
    onChange();
  };

  // ----- Basics -----

  fillDatalist(byId('cpt-options'), CPT_CODES);
  fillDatalist(byId('diagnosis-options'), DIAGNOSIS_SUGGESTIONS);

  // Minutes typed with their unit ("53 minutes", "1 hour") are shown as the
  // number once the field is left, beside its "min": the field then shows
  // all it holds and reads as it will be sent.
  const duration = byId('duration');
  duration.addEventListener('change', () => {
    const minutes = durationMinutes(duration.value);
    if (minutes !== null && minutes > 0 && String(minutes) !== duration.value.trim()) {
      duration.value = String(minutes);
      refreshSummaries();
    }
  });

  const sessionType = byId('session-type');
  const otherTypeField = byId('session-type-other-field');
  sessionType.addEventListener('change', () => {
    otherTypeField.hidden = sessionType.value !== OTHER_SESSION_TYPE;
    if (!otherTypeField.hidden) byId('session-type-other').focus();
  });

  // ----- Diagnosis codes -----

  const diagnosisList = byId('diagnosis-list');
  const diagnosisInput = byId('diagnosis-input');

  function addDiagnosis(code) {
    const text = code.trim();
    if (text === '') return;
    const label = el('span', { text });
    const remove = el('button', { type: 'button', className: 'chip-remove', 'aria-label': `Remove ${text}`, text: '×' });
    const chip = el('li', { className: 'chip' }, label, remove);
    chip.dataset.value = text;
    remove.addEventListener('click', () => {
      chip.remove();
      diagnosisInput.focus();
      changed();
    });
    diagnosisList.append(chip);
  }

  // Adds what the box holds, unless the list has it already: then the box
  // keeps the text and the form says so.
  function commitDiagnosis() {
    if (diagnosisInput.value.trim() === '') return false;
    const repeated = repeatedDiagnosis(diagnosisInput.value, [...diagnosisList.children].map((chip) => chip.dataset.value));
    if (repeated !== null) {
      showAdvice('diagnosis-hint', `${repeated} is already in the list.`);
      return false;
    }
    showAdvice('diagnosis-hint', '');
    addDiagnosis(diagnosisInput.value);
    diagnosisInput.value = '';
    changed();
    return true;
  }
  diagnosisInput.addEventListener('input', () => showAdvice('diagnosis-hint', ''));

  byId('diagnosis-add').addEventListener('click', () => {
    commitDiagnosis();
    diagnosisInput.focus();
  });
  diagnosisInput.addEventListener('keydown', (event) => {
    if (event.key === 'Enter' && !event.ctrlKey && !event.metaKey) {
      event.preventDefault();
      commitDiagnosis();
    }
  });

  // ----- Mental status -----

  const mseList = byId('mse-list');
  const mseRows = MSE_ELEMENTS.map((element) => {
    const selectId = uniqueId('mse');
    const select = el('select', { id: selectId },
      el('option', { value: '', text: '—' }),
      ...element.options.map((option) => el('option', { value: option, text: option })));
    const detail = growingField({ 'aria-label': `${element.label}, in your words`, placeholder: 'Your words' });
    // A break opportunity after a slash lets "Attention/Concentration" wrap.
    mseList.append(el('div', { className: 'mse-row' }, el('label', { for: selectId, text: element.label.replace('/', '/\u200b') }), select, detail));
    return { label: element.label, select, detail };
  });

  // ----- Assessment scores -----

  const scoreList = byId('score-list');
  const scoreRows = [];

  // The fixed instruments take one grid row each (name, score, band); an
  // instrument of the clinician's own takes a whole row of its own, since its
  // name and result are free text (a screening result may be words).
  function addScoreRow(instrument) {
    const scoreId = uniqueId('score');
    const bandId = uniqueId('band');
    const band = el('span', { className: 'band', id: bandId });
    const score = instrument
      ? el('input', { type: 'text', id: scoreId, autocomplete: 'off', 'aria-describedby': bandId })
      : growingField({ id: scoreId, 'aria-describedby': bandId });
    const row = { score, band, custom: !instrument };
    if (instrument) {
      score.setAttribute('inputmode', 'numeric');
      row.name = () => instrument.name;
      row.nodes = [el('label', { className: 'score-name', for: scoreId, text: instrument.name }), score, band];
    } else {
      const name = el('input', { type: 'text', className: 'score-custom-name', autocomplete: 'off', 'aria-label': 'Instrument name', placeholder: 'Instrument' });
      score.setAttribute('aria-label', 'Score or result');
      score.setAttribute('placeholder', 'Score or result');
      score.className = 'score-custom-result';
      row.name = () => name.value;
      const remove = el('button', { type: 'button', className: 'chip-remove', 'aria-label': 'Remove this instrument', text: '×' });
      remove.addEventListener('click', () => {
        for (const node of row.nodes) node.remove();
        scoreRows.splice(scoreRows.indexOf(row), 1);
        refreshBands();
        byId('score-add').focus();
        changed();
      });
      name.addEventListener('input', refreshBands);
      row.nameInput = name;
      row.nodes = [el('div', { className: 'score-custom' }, name, score, remove, band)];
    }
    score.addEventListener('input', refreshBands);
    scoreList.append(...row.nodes);
    scoreRows.push(row);
    return row;
  }

  // What a row says next to its score: the severity band, or why what was
  // typed will not reach the note.
  function rowAdvice(row) {
    const name = row.name().trim();
    const score = row.score.value.trim();
    if (row.custom && name === '' && score !== '') return { label: 'name the instrument, or this result is left out', level: 'invalid' };
    if (row.custom && name !== '' && score === '') return { label: 'add a result, or this instrument is left out', level: 'invalid' };
    if (name !== '' && score !== '') {
      const twins = scoreRows.filter((other) => other.name().trim() === name && other.score.value.trim() !== '');
      if (twins.length > 1) return { label: `${name} is entered twice: only the last result is kept`, level: 'invalid' };
    }
    return severityBand(name, score);
  }

  function refreshBands() {
    for (const row of scoreRows) {
      const result = rowAdvice(row);
      row.band.textContent = result ? result.label : '';
      if (result) row.band.dataset.level = result.level;
      else delete row.band.dataset.level;
    }
  }

  for (const instrument of INSTRUMENTS) addScoreRow(instrument);
  byId('score-add').addEventListener('click', () => {
    const row = addScoreRow(null);
    row.nameInput.focus();
    changed();
  });

  // ----- Interventions -----

  const interventionList = byId('intervention-list');
  const interventionInput = byId('intervention-input');
  const toggles = [];

  function addToggle(name, { custom }) {
    const toggle = el('button', { type: 'button', className: 'toggle', 'aria-pressed': custom ? 'true' : 'false', text: name });
    const entry = { name, toggle, custom };
    toggle.addEventListener('click', () => {
      toggle.setAttribute('aria-pressed', toggle.getAttribute('aria-pressed') === 'true' ? 'false' : 'true');
      changed();
    });
    if (custom) {
      const remove = el('button', { type: 'button', className: 'chip-remove', 'aria-label': `Remove ${name}`, text: '×' });
      const wrap = el('span', { className: 'toggle-wrap' }, toggle, remove);
      entry.node = wrap;
      remove.addEventListener('click', () => {
        wrap.remove();
        toggles.splice(toggles.indexOf(entry), 1);
        interventionInput.focus();
        changed();
      });
    } else {
      entry.node = toggle;
    }
    interventionList.append(entry.node);
    toggles.push(entry);
  }

  for (const name of INTERVENTIONS) addToggle(name, { custom: false });

  // A typed name that the catalogue knows (by its name, abbreviation or
  // another common name) selects the catalogue's entry; one already on the
  // list is not added twice. The form says which happened.
  function commitIntervention() {
    const name = interventionInput.value.trim();
    if (name === '') return false;
    const known = catalogIntervention(name);
    const existing = toggles.find((entry) => (known ? entry.name === known : sameName(entry.name, name)));
    if (existing) {
      const pressed = existing.toggle.getAttribute('aria-pressed') === 'true';
      existing.toggle.setAttribute('aria-pressed', 'true');
      showAdvice('intervention-hint', pressed ? `${existing.name} is already selected.` : `Selected ${existing.name}.`);
    } else {
      showAdvice('intervention-hint', '');
      addToggle(name, { custom: true });
    }
    interventionInput.value = '';
    changed();
    return true;
  }
  interventionInput.addEventListener('input', () => {
    if (interventionInput.value !== '') showAdvice('intervention-hint', '');
  });
  byId('intervention-add').addEventListener('click', () => {
    commitIntervention();
    interventionInput.focus();
  });
  interventionInput.addEventListener('keydown', (event) => {
    if (event.key === 'Enter' && !event.ctrlKey && !event.metaKey) {
      event.preventDefault();
      commitIntervention();
    }
  });

  // ----- Safety assessment -----

  const riskList = byId('risk-list');
  const riskAreas = [];
  const suggestionLists = {};
  for (const field of RISK_FIELDS.filter((candidate) => candidate.suggestions)) {
    const list = el('datalist', { id: uniqueId(`risk-${field.key}`) });
    fillDatalist(list, field.suggestions);
    form.append(list);
    suggestionLists[field.key] = list.id;
  }

  function addRiskArea() {
    const area = { controls: {} };
    const card = el('div', { className: 'risk-area', role: 'group' });
    const heading = el('h3', { id: uniqueId('risk-title') });
    card.setAttribute('aria-labelledby', heading.id);
    const remove = el('button', { type: 'button', className: 'button small quiet danger', text: 'Remove' });
    card.append(el('div', { className: 'risk-head' }, heading, remove));
    const grid = el('div', { className: 'risk-grid' });
    card.append(grid);

    const areaId = uniqueId('risk-area');
    const areaSelect = el('select', { id: areaId },
      el('option', { value: '', text: 'Choose an area…' }),
      ...RISK_AREAS.map((name) => el('option', { value: name, text: name })),
      el('option', { value: OTHER_RISK_AREA, text: 'Other…' }));
    const otherId = uniqueId('risk-area-other');
    const otherInput = el('input', { type: 'text', id: otherId, autocomplete: 'off' });
    const otherField = el('div', { className: 'field', hidden: true }, el('label', { for: otherId, text: 'Other area' }), otherInput);
    grid.append(el('div', { className: 'field span-2' }, el('label', { for: areaId, text: 'Area of risk' }), areaSelect), otherField);
    areaSelect.addEventListener('change', () => {
      otherField.hidden = areaSelect.value !== OTHER_RISK_AREA;
      if (!otherField.hidden) otherInput.focus();
    });
    area.controls.area = areaSelect;
    area.controls.areaOther = otherInput;

    for (const field of RISK_FIELDS) {
      if (field.kind === 'level') {
        const name = uniqueId('risk-level');
        const options = ['', ...RISK_LEVELS].map((level) => {
          const radio = el('input', { type: 'radio', name, value: level, checked: level === '' });
          radio.addEventListener('change', () => {
            card.dataset.level = level;
            refreshHeading();
          });
          return el('label', {}, radio, level === '' ? 'Not rated' : level);
        });
        grid.append(el('fieldset', { className: 'field wide' }, el('legend', { text: field.label }), el('div', { className: 'segmented' }, ...options)));
        area.controls.level = { get value() { return card.querySelector(`input[name="${name}"]:checked`)?.value ?? ''; } };
        continue;
      }
      const id = uniqueId(`risk-${field.key}`);
      const control = field.kind === 'long'
        ? el('textarea', { id, rows: '2' })
        : el('input', { type: 'text', id, autocomplete: 'off', list: suggestionLists[field.key] });
      grid.append(el('div', { className: field.kind === 'long' ? 'field wide' : 'field' }, el('label', { for: id, text: field.label }), control));
      area.controls[field.key] = control;
    }

    function refreshHeading() {
      const number = riskAreas.indexOf(area) + 1;
      const name = areaSelect.value === OTHER_RISK_AREA ? otherInput.value.trim() : areaSelect.value;
      heading.textContent = `Risk area ${number}${name ? `: ${name}` : ''}`;
    }
    area.refreshHeading = refreshHeading;
    areaSelect.addEventListener('change', refreshHeading);
    otherInput.addEventListener('input', refreshHeading);

    remove.addEventListener('click', () => {
      card.remove();
      riskAreas.splice(riskAreas.indexOf(area), 1);
      riskAreas.forEach((other) => other.refreshHeading());
      byId('risk-add').focus();
      changed();
    });
    area.card = card;
    riskAreas.push(area);
    riskList.append(card);
    refreshHeading();
    return area;
  }

  byId('risk-add').addEventListener('click', () => {
    const area = addRiskArea();
    area.controls.area.focus();
    changed();
  });

  // ----- Reading, summaries, reset -----

  function readState() {
    const riskValues = riskAreas.map((area) => Object.fromEntries(
      Object.entries(area.controls).map(([key, control]) => [key, control.value])));
    return {
      clientId: byId('client-id').value,
      sessionDate: byId('session-date').value,
      sessionType: sessionType.value,
      sessionTypeOther: byId('session-type-other').value,
      duration: byId('duration').value,
      cptCode: byId('cpt-code').value,
      diagnosisCodes: [...diagnosisList.children].map((chip) => chip.dataset.value),
      treatmentGoals: byId('treatment-goals').value,
      notes: byId('notes').value,
      mentalStatus: mseRows.map((row) => ({ label: row.label, choice: row.select.value, detail: row.detail.value })),
      scores: scoreRows.map((row) => ({ instrument: row.name(), score: row.score.value })),
      interventions: toggles.filter((entry) => entry.toggle.getAttribute('aria-pressed') === 'true').map((entry) => entry.name),
      deniesAllRisk: byId('denies-all-risk').checked,
      riskAreas: riskValues,
    };
  }

  // The summaries are refreshed on every key typed in the form; a text is
  // written only when it changes, so that a key does not make the browser lay
  // out and paint every group's summary again.
  function setMeta(id, text, attention = false) {
    const meta = byId(id);
    if (meta.textContent !== text) meta.textContent = text;
    meta.classList.toggle('attention', attention);
  }

  function refreshSummaries() {
    const state = readState();
    const goals = state.treatmentGoals.trim();
    setMeta('goals-meta', goals === '' ? 'none' : goals.split('\n')[0]);

    const mseCount = state.mentalStatus.filter((row) => row.choice.trim() !== '' || row.detail.trim() !== '').length;
    setMeta('mse-meta', mseCount === 0 ? 'none recorded' : `${mseCount} recorded`);

    const scores = scoreRows
      .filter((row) => row.name().trim() !== '' && row.score.value.trim() !== '')
      .map((row) => {
        const band = severityBand(row.name(), row.score.value);
        return `${row.name().trim()} ${row.score.value.trim()}${band && band.level !== 'invalid' ? ` · ${band.label}` : ''}`;
      });
    setMeta('scores-meta', scores.length === 0 ? 'none' : scores.join(', '));

    setMeta('interventions-meta', state.interventions.length === 0 ? 'none' : `${state.interventions.length}: ${state.interventions.join(', ')}`);

    const rated = state.riskAreas.filter((area) => Object.values(area).some((value) => String(value).trim() !== ''));
    const parts = [];
    if (state.deniesAllRisk) parts.push('denies all risk');
    if (rated.length > 0) {
      const levels = RISK_LEVELS.filter((level) => rated.some((area) => area.level === level));
      parts.push(`${rated.length} risk ${rated.length === 1 ? 'area' : 'areas'}${levels.length ? ` (highest: ${levels.at(-1)})` : ''}`);
    }
    const denial = riskDenialCheck(buildRecord(state));
    if (denial) parts.push('contradiction');
    setMeta('safety-meta', parts.length === 0 ? 'not recorded' : parts.join(' · '), parts.length === 0 || Boolean(denial));
    showAdvice('safety-hint', denial ? denial.message : '');

    showAdvice('duration-hint', durationAdvice(state.duration));
    const minutes = durationMinutes(state.duration);
    const cpt = cptDurationCheck(state.cptCode, minutes === null ? state.duration : minutes);
    showAdvice('cpt-hint', cpt ? cpt.message : '');
  }

  // What the duration will read as, said as it is typed: minutes in any of
  // the usual forms are taken as minutes; other text is sent as typed and
  // reads with "minutes" after it.
  function durationAdvice(typed) {
    const value = typed.trim();
    if (value === '') return '';
    if (isZeroDuration(value)) return 'A duration of 0 minutes is left out of the note and the document.';
    const minutes = durationMinutes(value);
    if (minutes !== null) return /^\d+\s*(?:m|mins?|minutes?)?\.?$/i.test(value) ? '' : `Read as ${minutes} minutes.`;
    return `Duration is in minutes. This reads as “${value} minutes” in the note and the document; type just the number (e.g. 50) to have it checked against the CPT code.`;
  }

  function showAdvice(id, text) {
    const advice = byId(id);
    advice.hidden = text === '';
    if (advice.textContent !== text) advice.textContent = text;
  }

  // Whether anything has been typed, picked or added since the form was last
  // empty, including text in an "add" box not yet added. A risk area or an
  // instrument row that was added and left empty holds nothing.
  function hasInput() {
    for (const control of form.elements) {
      if (control.type === 'checkbox' || control.type === 'radio') {
        if (control.checked !== control.defaultChecked) return true;
      } else if (control.tagName === 'SELECT') {
        const initial = Math.max(0, [...control.options].findIndex((option) => option.defaultSelected));
        if (control.selectedIndex !== initial) return true;
      } else if ('value' in control && 'defaultValue' in control && control.value !== control.defaultValue) {
        return true;
      }
    }
    return diagnosisList.children.length > 0 || toggles.some((entry) => entry.custom || entry.toggle.getAttribute('aria-pressed') === 'true');
  }

  // The date starts as today's; a date that is still today's is nothing typed.
  function setToday() {
    const date = byId('session-date');
    date.defaultValue = todayLocal();
    date.value = date.defaultValue;
  }

  function reset() {
    form.reset();
    setToday();
    otherTypeField.hidden = true;
    diagnosisList.replaceChildren();
    for (const row of scoreRows.filter((candidate) => candidate.custom)) {
      for (const node of row.nodes) node.remove();
    }
    scoreRows.splice(0, scoreRows.length, ...scoreRows.filter((row) => !row.custom));
    refreshBands();
    for (const entry of toggles.filter((candidate) => candidate.custom)) entry.node.remove();
    toggles.splice(0, toggles.length, ...toggles.filter((entry) => !entry.custom));
    toggles.forEach((entry) => entry.toggle.setAttribute('aria-pressed', 'false'));
    riskList.replaceChildren();
    riskAreas.splice(0);
    for (const group of form.querySelectorAll('details')) group.open = false;
    for (const field of form.querySelectorAll('textarea.grow')) field.style.height = '';
    markNotesInvalid(false);
    showAdvice('diagnosis-hint', '');
    showAdvice('intervention-hint', '');
    refreshSummaries();
  }

  function markNotesInvalid(invalid) {
    byId('notes').closest('.field').classList.toggle('invalid', invalid);
    if (invalid) byId('notes').setAttribute('aria-invalid', 'true');
    else byId('notes').removeAttribute('aria-invalid');
  }

  form.addEventListener('submit', (event) => event.preventDefault());
  form.addEventListener('input', (event) => {
    if (event.target.id === 'notes' && event.target.value.trim() !== '') markNotesInvalid(false);
    changed();
  });
  form.addEventListener('change', changed);

  setToday();
  refreshSummaries();

  return {
    readState,
    reset,
    hasInput,
    markNotesInvalid,
    // Text typed into "add" boxes but not yet added still belongs to the session.
    commitPending() {
      commitDiagnosis();
      commitIntervention();
    },
    focusNotes() {
      byId('notes').focus();
    },
  };
}
