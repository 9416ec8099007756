// The fixed clinical choices the session form offers: session types, billing
// codes, common diagnoses, mental-status findings, assessment instruments with
// their severity bands, intervention modalities and risk-assessment options.
// Pure data, no DOM; shared by the page and the unit tests.

export const SESSION_TYPES = ['In person', 'Telehealth (video)', 'Phone'];
export const OTHER_SESSION_TYPE = 'Other';

// Offered as suggestions only: any code may be typed.
export const CPT_CODES = [
  { code: '90832', label: 'Psychotherapy, 30 min (16–37)' },
  { code: '90834', label: 'Psychotherapy, 45 min (38–52)' },
  { code: '90837', label: 'Psychotherapy, 60 min (53+)' },
  { code: '90791', label: 'Psychiatric diagnostic evaluation' },
  { code: '90846', label: 'Family psychotherapy without client' },
  { code: '90847', label: 'Family psychotherapy with client' },
  { code: '90853', label: 'Group psychotherapy' },
  { code: '90839', label: 'Psychotherapy for crisis, first 60 min' },
];

// Time ranges in minutes that a psychotherapy code stands for. The add-on codes
// used with an E/M visit follow the same ranges as their stand-alone twins.
export const CPT_TIME_RULES = [
  { codes: ['90832', '90833'], min: 16, max: 37 },
  { codes: ['90834', '90836'], min: 38, max: 52 },
  { codes: ['90837', '90838'], min: 53, max: Infinity },
];

export const DIAGNOSIS_SUGGESTIONS = [
  'F41.1 Generalized anxiety disorder',
  'F41.0 Panic disorder',
  'F32.0 Major depressive disorder, single episode, mild',
  'F32.1 Major depressive disorder, single episode, moderate',
  'F33.1 Major depressive disorder, recurrent, moderate',
  'F34.1 Dysthymic disorder',
  'F43.10 Post-traumatic stress disorder, unspecified',
  'F43.21 Adjustment disorder with depressed mood',
  'F43.22 Adjustment disorder with anxiety',
  'F43.23 Adjustment disorder with mixed anxiety and depressed mood',
  'F42.2 Mixed obsessional thoughts and acts',
  'F31.81 Bipolar II disorder',
  'F60.3 Borderline personality disorder',
  'F90.2 ADHD, combined type',
  'F10.20 Alcohol dependence, uncomplicated',
  'F50.00 Anorexia nervosa, unspecified',
  'Z63.0 Problems in relationship with spouse or partner',
];

// The standard elements of a mental status examination, each with common
// findings. The clinician may add free text to any of them.
export const MSE_ELEMENTS = [
  { label: 'Appearance', options: ['Well-groomed', 'Appropriately dressed', 'Casually dressed', 'Disheveled', 'Poor hygiene', 'Unusual attire'] },
  { label: 'Behavior', options: ['Cooperative', 'Engaged', 'Guarded', 'Withdrawn', 'Agitated', 'Restless', 'Hostile'] },
  { label: 'Eye Contact', options: ['Appropriate', 'Intermittent', 'Poor', 'Avoidant', 'Intense'] },
  { label: 'Motor Activity', options: ['Within normal limits', 'Psychomotor retardation', 'Psychomotor agitation', 'Fidgety', 'Tremor', 'Tics'] },
  { label: 'Speech', options: ['Normal rate, volume and tone', 'Pressured', 'Slowed', 'Soft', 'Loud', 'Monotone', 'Latent'] },
  { label: 'Mood', options: ['Euthymic', 'Depressed', 'Anxious', 'Irritable', 'Euphoric', 'Angry', 'Sad', 'Dysphoric'] },
  { label: 'Affect', options: ['Congruent with mood', 'Full range', 'Constricted', 'Blunted', 'Flat', 'Labile', 'Tearful', 'Incongruent with mood'] },
  { label: 'Thought Process', options: ['Linear and goal-directed', 'Circumstantial', 'Tangential', 'Flight of ideas', 'Loose associations', 'Perseverative', 'Thought blocking'] },
  { label: 'Thought Content', options: ['Unremarkable', 'Denies SI, HI and NSSI', 'Ruminative', 'Preoccupied', 'Obsessions', 'Paranoid ideation', 'Delusions'] },
  { label: 'Perception', options: ['No perceptual disturbances', 'Auditory hallucinations', 'Visual hallucinations', 'Illusions', 'Depersonalization', 'Derealization'] },
  { label: 'Orientation', options: ['X3: Oriented to person, place, and time', 'X2: Oriented to person and place', 'X1: Oriented to person only', 'X0: Not oriented to person, place, or time'] },
  { label: 'Memory', options: ['Intact', 'Impaired recent memory', 'Impaired remote memory', 'Impaired immediate recall'] },
  { label: 'Attention/Concentration', options: ['Intact', 'Mildly impaired', 'Distractible', 'Poor'] },
  { label: 'Insight', options: ['Good', 'Fair', 'Limited', 'Poor'] },
  { label: 'Judgment', options: ['Good', 'Fair', 'Limited', 'Poor'] },
];

// Severity bands by total score. `level` drives the colour of the band shown
// next to the score; the band's words are always shown as well.
export const INSTRUMENTS = [
  { name: 'PHQ-9', min: 0, max: 27, bands: [
    { upTo: 4, label: 'minimal', level: 'low' },
    { upTo: 9, label: 'mild', level: 'mild' },
    { upTo: 14, label: 'moderate', level: 'moderate' },
    { upTo: 19, label: 'moderately severe', level: 'high' },
    { upTo: 27, label: 'severe', level: 'high' },
  ] },
  { name: 'GAD-7', min: 0, max: 21, bands: [
    { upTo: 4, label: 'minimal', level: 'low' },
    { upTo: 9, label: 'mild', level: 'mild' },
    { upTo: 14, label: 'moderate', level: 'moderate' },
    { upTo: 21, label: 'severe', level: 'high' },
  ] },
  { name: 'PCL-5', min: 0, max: 80, bands: [
    { upTo: 32, label: 'below cut-off', level: 'low' },
    { upTo: 80, label: 'probable PTSD (33+)', level: 'high' },
  ] },
  { name: 'BDI-II', min: 0, max: 63, bands: [
    { upTo: 13, label: 'minimal', level: 'low' },
    { upTo: 19, label: 'mild', level: 'mild' },
    { upTo: 28, label: 'moderate', level: 'moderate' },
    { upTo: 63, label: 'severe', level: 'high' },
  ] },
  { name: 'AUDIT', min: 0, max: 40, bands: [
    { upTo: 7, label: 'low risk', level: 'low' },
    { upTo: 15, label: 'hazardous use', level: 'mild' },
    { upTo: 19, label: 'harmful use', level: 'moderate' },
    { upTo: 40, label: 'possible dependence', level: 'high' },
  ] },
  { name: 'DAST-10', min: 0, max: 10, bands: [
    { upTo: 0, label: 'no problems reported', level: 'low' },
    { upTo: 2, label: 'low', level: 'mild' },
    { upTo: 5, label: 'moderate', level: 'moderate' },
    { upTo: 8, label: 'substantial', level: 'high' },
    { upTo: 10, label: 'severe', level: 'high' },
  ] },
  { name: 'EPDS', min: 0, max: 30, bands: [
    { upTo: 9, label: 'below cut-off', level: 'low' },
    { upTo: 12, label: 'possible depression', level: 'moderate' },
    { upTo: 30, label: 'probable depression', level: 'high' },
  ] },
];

export const INTERVENTIONS = [
  'Cognitive Behavioral Therapy (CBT)',
  'Cognitive restructuring',
  'Behavioral activation',
  'DBT skills training',
  'Acceptance and Commitment Therapy (ACT)',
  'Motivational interviewing',
  'Mindfulness',
  'Psychoeducation',
  'Exposure therapy',
  'EMDR',
  'Solution-focused therapy',
  'Supportive therapy',
  'Grounding and relaxation techniques',
  'Safety planning',
];

// Other names clinicians type for the modalities above (abbreviations, the
// long form of an abbreviation, British spelling is matched anyway), so that
// what is typed selects the catalogue's entry instead of adding a twin.
export const INTERVENTION_ALIASES = {
  'Cognitive Behavioral Therapy (CBT)': ['Cognitive behavioural therapy', 'Cognitive-behavioral therapy'],
  'Behavioral activation': ['BA'],
  'DBT skills training': ['DBT', 'DBT skills', 'Dialectical behavior therapy'],
  'Acceptance and Commitment Therapy (ACT)': [],
  'Motivational interviewing': ['MI'],
  'EMDR': ['Eye movement desensitization and reprocessing'],
  'Solution-focused therapy': ['SFBT', 'SFT', 'Solution-focused brief therapy'],
  'Grounding and relaxation techniques': ['Grounding', 'Relaxation techniques'],
  'Safety planning': ['Safety plan'],
};

export const RISK_AREAS = [
  'Suicidal ideation',
  'Homicidal ideation',
  'Non-suicidal self-injury',
  'Self-neglect',
  'Substance use',
  'Violence or aggression',
];
export const OTHER_RISK_AREA = 'Other';

export const RISK_LEVELS = ['Low', 'Moderate', 'High'];

// The risk fields of one area, in the order the server reads and shows them.
// `suggestions` feed a list of common answers; any text may be typed.
export const RISK_FIELDS = [
  { key: 'level', label: 'Level of Risk', kind: 'level' },
  { key: 'intent_to_act', label: 'Intent to Act', kind: 'short', suggestions: ['Denied', 'Endorsed', 'Ambivalent', 'Not assessed'] },
  { key: 'plan_to_act', label: 'Plan to Act', kind: 'short', suggestions: ['Denied', 'Vague plan', 'Specific plan', 'Not assessed'] },
  { key: 'means_to_act', label: 'Means to Act', kind: 'short', suggestions: ['No access reported', 'Has access', 'Means restricted', 'Not assessed'] },
  { key: 'risk_factors', label: 'Risk Factors', kind: 'long' },
  { key: 'protective_factors', label: 'Protective Factors', kind: 'long' },
  { key: 'additional_details', label: 'Additional Details', kind: 'long' },
];

export const MODEL_SIZE_TEXT = 'about 5 GB';
