// A flash of green.
precision mediump float;

uniform sampler2D u_texture;
varying vec4 v_color;
varying vec2 v_texCoord;

void main() {
  vec4 texel = texture2D(u_texture, v_texCoord) * v_color;
  gl_FragColor = vec4(mix(texel.rgb, vec3(0.0, texel.a, 0.0), 0.6), texel.a);
}
